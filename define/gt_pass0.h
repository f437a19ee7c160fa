// GT-PASS0: the table definition stage.  From the banner through the choice
// of a saved table screen, the development drive, the print parameters, the
// designer, the analysis, the options and the statistics to the generation
// step, which writes DRIVER.TBL, the table screen file and TB-VAR.TRN and
// starts "GT-PASS1.BIN".
#pragma once

#include "platform/platform.h"

namespace gt {

/// The stage; returns only when it ends without handing over (0 after the
/// disk command EXIT, 1 after a fatal error).
int run_gt_pass0(Platform& platform);

}  // namespace gt
