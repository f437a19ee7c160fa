// The second pass's lines at fixed numbers: the field width and formatting
// routines (1310-1360), the field tables routine (30400 to 30440, or 30460
// with relational searching), the copy routines 31550 and 31560 and the
// final menu 32600-32650.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"
#include "gen2/screen_walk.h"

namespace gt::gen2 {

/// Line 1310.
std::vector<std::string> field_width_line();
/// Lines 1320-1360.
std::vector<std::string> field_formatting_lines();
/// Lines 30400 onwards from the walked fields.
std::vector<std::string> field_tables_lines(const TableVars& t,
                                            const std::vector<ScreenElement>& elements);
/// Lines 31550 and 31560.
std::vector<std::string> copy_lines();
/// Lines 32600-32650.
std::vector<std::string> final_menu_lines();

}  // namespace gt::gen2
