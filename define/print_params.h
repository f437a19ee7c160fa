// The print-parameter screen: shows the printer settings kept in DRIVER.TBL
// and changes them one at a time ({B1.050}, {B1.060}) until P.
//
// What stays true: every value stored is whole and within its range; any
// other entry, however large, only beeps.
#pragma once

#include <optional>
#include <string_view>

#include "common/handoff.h"
#include "common/stage.h"

namespace gt {

/// Shows the parameters and changes them until the user presses P.
void print_parameter_screen(Stage& stage, PrintParams& params);

/// The value of an entry for a print parameter: the number at its start (0
/// when it starts with none), rounded to a whole number; nothing when that
/// is negative or outside [lo, hi].
std::optional<int> parameter_value(std::string_view entry, int lo, int hi);

}  // namespace gt
