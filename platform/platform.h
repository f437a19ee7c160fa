// The platform seam: everything a program uses of the machine.
//
// Program logic takes a Platform and never talks to the terminal, the file
// system or the clock itself.  main() wires the terminal backend; tests wire
// the headless one (platform/fake).
#pragma once

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "platform/drives.h"
#include "platform/launcher.h"

namespace gt {

struct Platform {
  Console& console;
  Drives& drives;
  Devices& devices;
  Clock& clock;
  Launcher& launcher;

  Screen& screen() { return console.screen(); }
};

/// A program: runs on the platform and returns its exit status, unless it
/// starts another program.
using Program = int (*)(Platform&);

}  // namespace gt
