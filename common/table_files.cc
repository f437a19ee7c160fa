/*
 * Turns the bytes of a generated table's files into records and judges the texts stored in them.
 * The parameter file goes through a TextReader in strict order, and a value that contradicts the
 * ones before it throws. Pointer and key items are cut from fixed columns instead and read as
 * nullopt when they are no number. Code strings link the two halves: they are validated while
 * parsing, and later give the image, the key class and the check of a stored value. Nothing here
 * keeps state between calls, but key entries and unpadded values are views into the caller's
 * bytes.
 */
#include "common/table_files.h"

#include <algorithm>
#include <cstdlib>

#include "common/handoff.h"
#include "common/table_facts.h"
#include "common/text_values.h"
#include "platform/basic_error.h"

namespace gt {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The code digits of a code string, without the trailing "*".
std::string_view code_digits(std::string_view code) {
  if (!code.empty() && code.back() == '*') code.remove_suffix(1);
  return code;
}

// A code string as the screen walk writes it: digits 1-5, at most one 5,
// then "*" exactly when a 5 is in it.
bool valid_code(std::string_view code) {
  std::string_view digits = code_digits(code);
  if (digits.empty()) return false;
  // This range is what lets image() index kTypeChars with c - '1' without a check of its own.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '5'; })) {
    return false;
  }
  auto points = std::count(digits.begin(), digits.end(), '5');
  // The sizes differ exactly when a "*" was removed. "3353*" has one 5 and a star and passes;
  // "33353" and "333*" have one without the other and fail.
  return points <= 1 && (points == 1) == (digits.size() < code.size());
}

}  // namespace

std::string ParamField::label() const {
  // Covers the empty prompt too, where size() - 1 would wrap around.
  if (prompt.size() < 2) return {};
  return prompt.substr(0, prompt.size() - 1);
}

std::string ParamField::image() const {
  std::string out;
  for (char c : code_digits(code)) out += kTypeChars[c - '1'];
  return out;
}

bool ParamField::numeric() const {
  std::string_view digits = code_digits(code);
  // Digits 1 and 2 stand for the text characters of an image, so one of them is enough to make the
  // field text.
  return digits.find_first_of("12") == std::string_view::npos;
}

// Needs at least one field, which parse_table_params guarantees. The Large model flag can be
// passed as false because just the type is taken from the class, not the record limit.
bool TableParams::text_key() const { return classify_key(fields.front().image(), false).type; }

TableParams parse_table_params(std::string_view bytes) {
  TextReader in(bytes);
  TableParams t;
  int start = 0;
  for (;;) {
    std::string prompt = in.line();
    if (prompt == "*") break;
    // Tested after the "*" check, so a file with exactly kMaxFields fields still ends normally.
    if (t.fields.size() == kMaxFields) throw BasicError(err::kIllegalFunctionCall);
    ParamField f;
    f.prompt = prompt;
    f.code = in.line();
    f.colour = in.whole(0, 31, err::kIllegalFunctionCall);
    // Equal bounds admit one value: the sum of the widths so far. Fields can therefore neither
    // overlap nor leave a gap.
    f.start = in.whole(start, start, err::kIllegalFunctionCall);
    f.width = in.whole(1, 76, err::kIllegalFunctionCall);
    const char marker = t.fields.empty() ? '>' : '?';
    // The emptiness test must precede back(). The width is compared with the digits without the
    // "*": "33333533*" has 8 digits for a width of 8.
    if (prompt.empty() || prompt.back() != marker || !valid_code(f.code) ||
        static_cast<int>(code_digits(f.code).size()) != f.width) {
      throw BasicError(err::kIllegalFunctionCall);
    }
    start += f.width;
    t.fields.push_back(std::move(f));
  }
  in.whole(0, 0, err::kIllegalFunctionCall);
  const int count = static_cast<int>(t.fields.size());
  // With fewer than two fields the lower bound 2 exceeds the upper bound, so no value passes and
  // the file is refused. From two fields on both bounds are the count itself.
  in.whole(std::max(count, 2), count, err::kIllegalFunctionCall);
  // start has become the sum of the widths, 4 + 8 = 12 for fields of 4 and 8.
  t.row_length = in.whole(start, start, err::kIllegalFunctionCall);
  return t;
}

// Blanks are accepted in front but not behind or between digits, and a sign is refused. The items
// cut in this file are at most 5 characters, so the value stays within 99999.
std::optional<int> right_justified_number(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  int value = 0;
  for (char c : text.substr(at)) {
    if (!digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

PointerRecord parse_pointer_record(std::string_view bytes) {
  auto item = [&](std::size_t at, std::size_t width) {
    // substr throws when its start lies beyond the end, so an absent item is replaced by "", which
    // reads as 0. An item cut in the middle is read from what is left of it.
    return right_justified_number(at < bytes.size() ? bytes.substr(at, width) : "");
  };
  PointerRecord p;
  p.max_rows = item(0, 4);
  p.in_use = item(4, 4);
  p.added = item(8, 4);
  p.deleted = item(12, 4);
  p.exit_items = bytes.size() >= kExitRecordLength;
  if (p.exit_items) {
    p.row_length = item(16, 5);
    p.key_width = item(21, 5);
  }
  return p;
}

// Entries lie end to end without a separator: with a key width of 6 each takes 11 bytes, so entry
// 2 starts at byte 11. The returned texts point into index, which must outlive them.
KeyEntry key_entry(std::string_view index, int key_width, int entry) {
  const std::size_t length = key_width + kPointerWidth;
  std::string_view bytes = index.substr((entry - 1) * length, length);
  std::string_view pointer = bytes.substr(0, kPointerWidth);
  return {right_justified_number(pointer), pointer, bytes.substr(kPointerWidth)};
}

std::optional<std::string> parse_config(std::string_view bytes) {
  // The cast makes bytes above 127 compare as large values, so they reach the drive check and
  // throw instead of selecting the development drive.
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) < 'A') return std::nullopt;
  char letter = bytes[0] >= 'a' && bytes[0] <= 'z' ? static_cast<char>(bytes[0] - 32) : bytes[0];
  if (letter < 'A' || letter > 'E' || bytes[1] != ':') throw BasicError(err::kDeviceUnavailable);
  // The braces build a string of two characters; parentheses would mean a repeat count and a fill
  // character.
  return std::string{letter, ':'};
}

std::string_view unpadded(std::string_view value) {
  std::size_t end = value.find_last_not_of(' ');
  return value.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

bool numeric_value_fits(std::string_view value, std::string_view code) {
  std::string_view digits = code_digits(code);
  std::string_view v = unpadded(value);
  // Measured before the sign is removed, because a "-" takes up one place of the field.
  if (v.size() > digits.size()) return false;
  if (!v.empty() && v.front() == '-') v.remove_prefix(1);
  const std::size_t point = v.find('.');
  const std::size_t image_point = digits.find('5');
  if (image_point != std::string_view::npos) {
    // For "33533*" the point is at 2 of 5 digits, leaving 5 - 2 - 1 = 2 decimals: "5.00" fits,
    // "12.5" does not.
    const std::size_t decimals = digits.size() - image_point - 1;
    if (point == std::string_view::npos || v.size() - point - 1 != decimals) return false;
  } else if (point != std::string_view::npos && v.find('.', point + 1) != std::string_view::npos) {
    return false;
  }
  bool any_digit = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i == point) continue;
    if (!digit(v[i])) return false;
    any_digit = true;
  }
  // Refuses what has passed the loop without a digit, such as blanks or a lone "-".
  return any_digit;
}

// The grammar is checked by hand before strtod sees the text, since strtod would also take "0x10",
// "inf" or a number followed by other characters.
std::optional<double> numeric_key_value(std::string_view key) {
  std::string text(unpadded(key));
  std::size_t i = 0;
  auto run = [&] {
    std::size_t from = i;
    while (i < text.size() && digit(text[i])) ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t mantissa = run();
  if (i < text.size() && text[i] == '.') {
    ++i;
    // Digits on both sides of the point are counted together, so ".5" and "5." pass and "." fails.
    mantissa += run();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'D')) {
    // strtod does not know the exponent letter D; the change is made in the local copy.
    text[i++] = 'E';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (run() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace gt
