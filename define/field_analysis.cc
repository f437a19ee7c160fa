// The line parse, the key scan, the field analysis and the key class.
// Pure functions of the line texts; positions are 1-based as on the screen.
#include "define/field_analysis.h"

#include <algorithm>
#include <cmath>

namespace gt {

namespace {

bool marker(char c) { return c == '?' || c == '>'; }

}  // namespace

// Returns the first error from the left, or nothing for an accepted line. An empty line is
// accepted.
std::optional<LineError> parse_line(std::string_view text) {
  const int length = static_cast<int>(text.size());
  bool in_field = false, key = false;
  int dots = 0;
  // i is 1-based as the screen counts: position i stands in column i + 1.
  for (int i = 1; i <= length; ++i) {
    char c = text[i - 1];
    if (!in_field && marker(c)) {
      in_field = true;
      key = c == '>';
      dots = 0;
      // Steps over the marker so that the character behind it is checked in this same round. When
      // the marker ends the line a blank stands in and is refused: "NAME ?" gives i = 7, column 8.
      ++i;
      c = i <= length ? text[i - 1] : ' ';
    }
    if (!in_field) continue;
    const int column = i + 1;
    // A blank could not be seen blinking, so a block marks its place.
    const char mark = c == ' ' ? kFullBlock : c;
    if (kTypeChars.find(c) == std::string_view::npos) {
      return LineError{LineError::kInvalidDataType, column, mark};
    }
    if (c == '.') {
      if (++dots > 1) return LineError{LineError::kInvalidDataType, column, mark};
      // A key may hold no dot at all, so its first one is already an error: "CODE >##.##" stops at
      // column 10.
      if (key) return LineError{LineError::kIllegalKeyType, column, mark};
    }
  }
  // Text without a marker is refused just behind its last character: 10 characters end in column
  // 11, so the mark goes to 12.
  if (!in_field && length > 0)
    return LineError{LineError::kInvalidDataType, length + 2, kFullBlock};
  return std::nullopt;
}

std::string_view line_error_text(LineError::Kind kind) {
  return kind == LineError::kIllegalKeyType ? "( Error: Illegal Key Type )"
                                            : "( Error: Invalid Data Type )";
}

ScanMessage scan_error_text(ScanError error) {
  switch (error) {
    case ScanError::kKeyNotFirst:
      return {"( Error: Key Field Not First )", 26};
    case ScanError::kKeyUndefined:
      return {"( Error: Key Field Undefined )", 25};
    case ScanError::kNoSecondary:
      return {"( Error: No Secondary Fields )", 25};
    case ScanError::kTooManyKeys:
      break;
  }
  return {"( Error: Too Many Keys )", 29};
}

// Counts markers and relies on the lines having passed the parse. The order of the final checks
// decides which message wins: two keys and no secondary field report the missing secondary.
std::optional<ScanError> scan_screen(const Lines& lines, const LineProgress& progress) {
  int keys = 0, secondaries = 0;
  for (int line = 1; line <= kScreenLines; ++line) {
    if (progress) progress(line);
    for (char c : lines[line - 1]) {
      if (c == '>') {
        // Tested at the first key only, so a secondary field between two keys ends as too many
        // keys.
        if (++keys == 1 && secondaries > 0) return ScanError::kKeyNotFirst;
      } else if (c == '?') {
        ++secondaries;
      }
    }
  }
  if (keys < 1) return ScanError::kKeyUndefined;
  if (secondaries == 0) return ScanError::kNoSecondary;
  if (keys > 1) return ScanError::kTooManyKeys;
  return std::nullopt;
}

// Gives the fields in screen order, each in the colour of its line.
std::vector<Field> analyse_screen(const Lines& lines, const std::array<int, kScreenLines>& colours,
                                  const LineProgress& progress) {
  std::vector<Field> fields;
  for (int line = 1; line <= kScreenLines; ++line) {
    if (progress) progress(line);
    const std::string& text = lines[line - 1];
    // A marker and one type character are the least a field can have.
    if (text.size() < 2) continue;
    std::size_t from = 0;
    while (from < text.size()) {
      std::size_t start = text.find_first_not_of(' ', from);
      if (start == std::string::npos) break;
      std::size_t mark = text.find_first_of("?>", start);
      if (mark == std::string::npos) break;
      std::string label = text.substr(start, mark - start);
      while (!label.empty() && label.back() == ' ') label.pop_back();
      // A field without a label is named by its marker: ">##" gets the label ">".
      if (mark == start) label = text.substr(mark, 1);
      // Without a blank find gives npos, which min turns into the text's end. In "PART NUMBER
      // >######" mark is 12 and end 19, leaving six characters.
      std::size_t end = std::min(text.find(' ', mark + 1), text.size());
      fields.push_back({colours[line - 1], label, text.substr(mark + 1, end - mark - 1)});
      from = end;
    }
  }
  return fields;
}

}  // namespace gt
