// The number at the start of a text, read as BASIC's VAL reads it.
//
// Blanks before the number are skipped; then an optional sign, digits with
// at most one decimal point, and an exponent (E or D, either case, with an
// optional sign) when digits follow its letter.  Whatever comes after ends
// the number.  A text that starts with no digits (".", "-", "ABC") holds no
// number.  Every reader of numbers in the suite is built on this one.
#pragma once

#include <cstddef>
#include <string_view>

namespace gt {

struct NumberPrefix {
  double value = 0;     // 0 when there is no number; may be infinite
  std::size_t end = 0;  // the index just past the number; 0 when none
  bool found() const { return end != 0; }
};

NumberPrefix number_prefix(std::string_view text);

}  // namespace gt
