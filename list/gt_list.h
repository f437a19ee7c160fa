// GT-LIST: the source converter at the end of the generation chain.
//
// Reads the loose generated lines of the work file SUPER.EXM into the line
// store, sorts them by line number, writes the program file (development
// drive + program name + ".BAS") while each line is shown on the screen,
// prints it when the table definition asked for a listing, deletes
// SUPER.EXM and the short TB-VAR.TRN and ends.  The work files stay until
// the very end, so a disk fault, which starts GT-LIST again by name, runs
// the whole conversion again from the unchanged work file.  A printer that
// times out or is missing leaves the rest of the listing on the screen.
#pragma once

#include "platform/platform.h"

namespace gt {

int run_gt_list(Platform& platform);

}  // namespace gt
