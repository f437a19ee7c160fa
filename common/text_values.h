// Values in the sequential text files the stages write and read.
//
// Lines end in CR LF.  A number is its sign position (blank or "-"), its
// digits and one trailing blank; values on a line are separated by a comma
// written right after the previous value.  Readers skip blanks before a
// value; a value ends at a comma or at the line end; whole lines are read as
// they stand.  Nothing is ever quoted: stored texts hold no comma or quote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

/// A number as BASIC's PRINT writes it, without the trailing blank:
/// " 15", "-1", " 0", " .5".
std::string basic_number(double value);
/// The digits of `value` without sign, zero-filled to `width` or cut to its
/// last `width` digits.
std::string zero_filled(long long value, int width);

/// The bytes of a text file of whole lines: each line and CR LF.
std::string text_lines(const std::vector<std::string>& lines);

/// Builds the bytes of a text file value by value.
class TextWriter {
 public:
  /// A number with its sign position and trailing blank.
  TextWriter& number(double value);
  /// A text as it stands.
  TextWriter& text(std::string_view value);
  /// A comma between two values of a line.
  TextWriter& comma();
  /// CR LF.
  TextWriter& end_line();
  /// A whole line: the text and CR LF.
  TextWriter& line(std::string_view value) { return text(value).end_line(); }
  TextWriter& number_line(double value) { return number(value).end_line(); }
  const std::string& bytes() const { return out_; }

 private:
  std::string out_;
};

/// Reads values from the bytes of a text file.  Reading past the end is
/// BasicError(62); a number that is not one is BasicError(13).  A Ctrl-Z
/// (26) ends the file, as on DOS.
class TextReader {
 public:
  /// The reader views `bytes`, which must outlive it.
  explicit TextReader(std::string_view bytes);
  explicit TextReader(const char* bytes) : TextReader(std::string_view(bytes)) {}
  explicit TextReader(std::string&&) = delete;  // a temporary would die under the reader

  /// INPUT #: the next value of a line, leading blanks skipped, up to a comma
  /// or the line end (the separator is consumed).  An empty line is an empty
  /// value, never a step over to the next line.
  std::string value();
  /// INPUT # into a numeric variable.
  double number();
  /// A number that must be whole and within [lo, hi]; else BasicError(bad).
  int whole(int lo, int hi, int bad);
  /// LINE INPUT #: the rest of the current line.
  std::string line();
  /// EOF(): nothing left to read.
  bool at_end() const { return pos_ >= data_.size(); }

 private:
  bool at_line_end() const;
  void skip_line_end();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace gt
