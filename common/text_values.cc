/*
 * Converts between values and the bytes of the sequential text files. The writer appends to one
 * string and returns itself for chaining. The reader moves a single position forward through a
 * view: value() and line() consume the separator behind what they return, so calls must follow the
 * order in which the values stand in the file. number() is built on value(), and whole() on
 * number(), each adding its own check and error.
 */
#include "common/text_values.h"

#include <cmath>
#include <cstdio>

#include "common/number_prefix.h"
#include "platform/basic_error.h"

namespace gt {

std::string basic_number(double value) {
  std::string sign = value < 0 ? "-" : " ";
  double mag = std::fabs(value);
  // Below 1e15 a double holds whole numbers exactly and they fit long long, so they are printed in
  // full instead of with seven digits.
  if (mag == std::floor(mag) && mag < 1e15) {
    return sign + std::to_string(static_cast<long long>(mag));
  }
  char buf[32];
  // Seven significant digits: 12.3456789 becomes "12.34568". The sign is kept apart so that the
  // test for a leading "0." also works for negative values.
  std::snprintf(buf, sizeof buf, "%.7g", mag);
  std::string digits = buf;
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);  // BASIC writes .5, not 0.5
  return sign + digits;
}

std::string zero_filled(long long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) >= width) return digits.substr(digits.size() - width);
  return std::string(width - digits.size(), '0') + digits;
}

TextWriter& TextWriter::number(double value) {
  out_ += basic_number(value) + " ";
  return *this;
}

TextWriter& TextWriter::text(std::string_view value) {
  out_ += value;
  return *this;
}

TextWriter& TextWriter::comma() {
  out_ += ',';
  return *this;
}

TextWriter& TextWriter::end_line() {
  out_ += "\r\n";
  return *this;
}

TextReader::TextReader(std::string_view bytes) : data_(bytes) {
  // Cutting the view once here makes a Ctrl-Z look like the real end to every later test of the
  // size.
  std::size_t eof = data_.find('\x1a');
  if (eof != std::string_view::npos) data_ = data_.substr(0, eof);
}

// Counting the end of the data as a line end lets the scanning loops stop without a bounds test of
// their own.
bool TextReader::at_line_end() const {
  return pos_ >= data_.size() || data_[pos_] == '\r' || data_[pos_] == '\n';
}

// Takes at most one CR and one LF, so an empty line that follows is kept, and a lone CR or LF also
// ends a line.
void TextReader::skip_line_end() {
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

std::string TextReader::value() {
  while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
  // Comes after the blanks are skipped: a file with nothing but blanks left has no further value.
  if (at_end()) throw BasicError(err::kInputPastEnd);
  std::size_t start = pos_;
  while (!at_line_end() && data_[pos_] != ',') ++pos_;
  std::string v(data_.substr(start, pos_ - start));
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else {
    skip_line_end();
  }
  while (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

double TextReader::number() {
  std::string v = value();
  if (v.empty()) return 0;
  NumberPrefix n = number_prefix(v);
  // The number must use up the whole text, which refuses "1x"; the finite test refuses "1e999".
  if (n.end != v.size() || !std::isfinite(n.value)) throw BasicError(13);
  return n.value;
}

int TextReader::whole(int lo, int hi, int bad) {
  double d = number();
  // Compared as a double before the cast, so a value too large for int is refused and not
  // converted. Equal bounds demand one exact value.
  if (d != std::floor(d) || d < lo || d > hi) throw BasicError(bad);
  return static_cast<int>(d);
}

std::string TextReader::line() {
  // A CR LF at the end of the file does not open another, empty line; reading on is an error.
  if (at_end()) throw BasicError(err::kInputPastEnd);
  std::size_t start = pos_;
  while (!at_line_end()) ++pos_;
  std::string v(data_.substr(start, pos_ - start));
  skip_line_end();
  return v;
}

std::string text_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

}  // namespace gt
