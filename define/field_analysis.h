// The field images of a table screen: the rules each line and the whole
// screen must keep, the field list found on them, and the key's class.
//
// A line holds at most one field: an optional label, a marker (">" key, "?"
// secondary) and an image of type characters running to the end of the line.
// Everything here is pure; the designer shows what these functions find.
// What stays true once parse_line accepts every line and scan_screen finds
// nothing: exactly one key field, it comes first, at least one secondary
// field, so analyse_screen yields 2 to 18 fields with the key as field 1.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/handoff.h"
#include "common/table_facts.h"

namespace gt {

inline constexpr char kFullBlock = '\xDB';

/// Why parse_line refused a line, and where.
struct LineError {
  enum Kind { kInvalidDataType, kIllegalKeyType } kind;
  int column;  // the screen column of the offending character (text from column 2)
  char mark;   // the character to show there; a blank or the end is the full block
  bool operator==(const LineError&) const = default;
};

/// Checks one line text; nothing when it is a valid line (an empty line is).
std::optional<LineError> parse_line(std::string_view text);
/// "( Error: Invalid Data Type )" or "( Error: Illegal Key Type )".
std::string_view line_error_text(LineError::Kind kind);

/// The key rules over the whole screen, in the order they are checked.
enum class ScanError { kKeyNotFirst, kKeyUndefined, kNoSecondary, kTooManyKeys };

struct ScanMessage {
  std::string_view text;
  int column;  // on row 23
};
ScanMessage scan_error_text(ScanError error);

using Lines = std::array<std::string, kScreenLines>;
/// Called with each line number 1-18 as it is looked at.
using LineProgress = std::function<void(int line)>;

/// Counts the markers of all lines; the first rule broken, if any.
std::optional<ScanError> scan_screen(const Lines& lines, const LineProgress& progress = {});
/// The fields of the lines in screen order, each in its line's colour.
std::vector<Field> analyse_screen(const Lines& lines, const std::array<int, kScreenLines>& colours,
                                  const LineProgress& progress = {});

}  // namespace gt
