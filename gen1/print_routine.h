// The record print routine of the generated program (line 30000 and one
// line per printed item, step 10), which prints H$(1) to H$(n) with their
// labels on the printer output #1.
//
// One field per line, or packed: items of label + ":" + value + blank follow
// each other, and the generator puts a line break where the running total
// of label length + width + 2 would reach the line length W - 1.  An item
// too long for any line is printed on a line of its own (an empty printed
// line is never broken), and when separate break lines would carry the
// routine to line 30300, a break shares the line of the item after it, so
// the routine always ends at or below line 30290.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"

namespace gt::gen1 {

/// The last line number the print routine may use.
inline constexpr int kPrintLastLine = 30290;

std::vector<std::string> print_routine_lines(const std::vector<Field>& fields,
                                             const PrintParams& print);

}  // namespace gt::gen1
