// The entry point of every program on the terminal.
//
// main() of each program is `return gt::terminal_main(gt::some_app::run);`.
// terminal_main wires the terminal console, the drives of the working
// directory (with its drive map file), the devices, the clock and the
// launcher into a Platform, runs the program and gives the terminal back.
// A BasicError (or another exception) that escapes the program does not
// crash: the terminal is restored and the program ends with status 1 and a
// one-line message on stderr.
#pragma once

#include "platform/platform.h"

namespace gt {

/// Runs `program` on the terminal; its exit status.
int terminal_main(Program program);

}  // namespace gt
