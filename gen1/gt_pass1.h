// GT-PASS1, the first generation pass: reads MONITOR.SYS, DRIVER.TBL and the
// full TB-VAR.TRN from the development drive, writes the skeleton of N.BAS
// into the work file SUPER.EXM and, in the Large model, the sort program
// N-S.BAS, then starts GT-PASS2.BIN.  It shows nothing but the common error
// screen.  Each file is built whole in memory and written anew, so a
// failure never leaves a half-written file for a later stage.
#pragma once

#include "platform/platform.h"

namespace gt {

int run_gt_pass1(Platform& platform);

}  // namespace gt
