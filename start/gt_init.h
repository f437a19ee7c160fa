// GT-INIT: the entry program.  Settles the display configuration
// (MONITOR.SYS, with the set-up dialogue behind Esc), shows the welcome
// screen, has the date and time confirmed and starts the loader banner.
#pragma once

#include <string>

#include "platform/platform.h"

namespace gt {

int run_gt_init(Platform& platform);

/// BASIC's VAL: "&H" and hex digits as a 16-bit two's-complement number,
/// otherwise a decimal number up to the first character that cannot continue
/// it (0 when there is none).  A hex value beyond 16 bits is BasicError(6).
double basic_val(const std::string& text);
/// BASIC's HEX$ of a value -32768 to 65535 (rounded); else BasicError(6).
std::string basic_hex(double value);

}  // namespace gt
