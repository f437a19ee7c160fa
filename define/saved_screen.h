// Loading a saved table screen (the table screen file N.TSC) for an update.
//
// What stays true: a missing, short or damaged file never reaches the model
// and never ends the stage; it is "** Program Not Found **" and the caller
// asks {B1.010} again.  Disk faults go to the stage handler and the file is
// read again after Return.
#pragma once

#include <string>

#include "common/stage.h"
#include "define/definition.h"

namespace gt {

/// Reads `file` into `def.screen` (its name becomes the default program
/// name; a heading colour above 0 becomes the text colour).  False, after
/// the message, when the file is missing or damaged.
bool load_saved_screen(Stage& stage, const std::string& file, Definition& def);

}  // namespace gt
