// The walk over the 18 screen lines of a table screen: each line, left to
// right, becomes text runs and fields in screen order, with everything the
// field code of the generated program needs about each of them.
//
// The walk stops examining a line after the last field's image, so text
// behind the last field on its own line is never part of the screen.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"

namespace gt::gen2 {

/// One element of the table screen: a text run or a field.
struct ScreenElement {
  bool is_field = false;
  int row = 0;     // screen line + 1
  int column = 0;  // first non-blank character of the run or the prompt
  int colour = 0;  // the line colour
  /// The run itself, or the field prompt up to and including its marker.
  std::string text;

  // Fields only.
  int number = 0;        // 1 for the key field, then 2, 3, ...
  int input_column = 0;  // just after the marker
  std::string code;      // code digits, then "*" when the image holds "."
  std::string mask;      // "_" per image character, "." for the point
  int start = 0;         // FE%: start within the whole row
  int image_length = 0;  // FL%: the image length of TB-VAR.TRN
  bool key() const { return number == 1; }
  int width() const { return static_cast<int>(mask.size()); }
  /// T%: the width for a field holding "A" or "X", 0 for a numeric field.
  int type() const;
  bool numeric() const { return type() == 0; }
};

/// The elements of the table's screen in screen order.
std::vector<ScreenElement> walk_screen(const TableVars& t);

/// The default of an empty numeric field: "0", "0.00" or ".00".
std::string zero_text(const std::string& code);

/// The sum of the walked field widths.
int row_length(const std::vector<ScreenElement>& elements);

}  // namespace gt::gen2
