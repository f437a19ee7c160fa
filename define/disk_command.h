// The disk command prompt {B1.000}, reached by an answer starting with "!"
// to {B1.020} or {B1.090}: K deletes files, F lists them, Q leaves the
// prompt, EXIT ends the stage.
//
// What stays true: every failure of a command (no such file, drive not
// ready, bad name) is "Command Error." and a beep, and the prompt is asked
// again; commands reach only the files of the mapped drives, since every
// name goes through Drives.
#pragma once

#include <string>

#include "common/stage.h"

namespace gt {

/// Thrown by the command EXIT: the stage ends without handing over.
struct ExitCommand {};

/// Runs the prompt until Q (returns) or EXIT (throws ExitCommand).
void disk_command_prompt(Stage& stage);

}  // namespace gt
