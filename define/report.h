// The statistics report: the table screen, the fields, the print settings
// and the sizes of the table-to-be, on the printer or on the screen, with
// the stage's own handling of printer and device faults.
//
// What stays true: on the printer every line is one step of its own, so a
// printer that is not ready resumes with the line that failed; a device
// that times out or is unavailable abandons the report (ReportAbandoned) and
// the stage asks {B1.160} again.  The screen report stops at any key and
// runs on at the next.
#pragma once

#include "common/stage.h"
#include "define/definition.h"

namespace gt {

/// Thrown when the printer is given up; the stage goes back to {B1.160}.
struct ReportAbandoned {};

/// The stage's own cases for the report's devices: 27 waits for Return and
/// prints the line again; 24 and 68 wait for a key and abandon the report.
void add_device_cases(Stage& stage);

/// Asks for printer or screen and produces the report.
void statistics_report(Stage& stage, const Definition& def);

}  // namespace gt
