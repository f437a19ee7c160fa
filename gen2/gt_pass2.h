// GT-PASS2: the second generation pass.
//
// Reads MONITOR.SYS, DRIVER.TBL and the full TB-VAR.TRN, continues the
// progress display on row 21 section by section, appends its lines to the
// work file SUPER.EXM, writes N.TPM and (Normal model) N-S.BAS, replaces
// TB-VAR.TRN by its short form and starts GT-LIST.BIN.  Every file is
// written whole once its content is known, so a failure retried after
// Return, or a run that ends on the fatal screen, never leaves a half
// written file: the work file is then as the first pass left it.
#pragma once

#include "platform/platform.h"

namespace gt {

int run_gt_pass2(Platform& platform);

}  // namespace gt
