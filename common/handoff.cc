/*
 * Writes and reads the hand-off files: the format functions chain a TextWriter, and the parse
 * functions take the same values from a TextReader in the same order, so a change to one side
 * needs its match on the other. Ranges and texts are checked on reading; the format functions
 * write what they are given. Damage to a driver table or table screen is folded into one error
 * code, while the table variables let the reader's own codes through.
 */
#include "common/handoff.h"

#include <cctype>
#include <cstring>

#include "common/text_values.h"
#include "platform/basic_error.h"

namespace gt {

namespace {

constexpr int kRange = err::kIllegalFunctionCall;

bool drive_ok(std::string_view d) {
  return d.size() == 2 && d[0] >= 'A' && d[0] <= 'E' && d[1] == ':';
}

// A text that a BASIC string literal can hold as it stands.
bool plain_text(std::string_view s, std::size_t max) {
  if (s.size() > max) return false;
  // Read as unsigned so that characters from 128 up, such as the code page 437 ones, pass; as
  // signed values they would be below 32 and be refused.
  for (unsigned char c : s) {
    if (c < 32 || c == '"' || c == 127) return false;
  }
  return true;
}

// The characters of a line text or heading: no comma, colon or quote.
bool screen_text(std::string_view s, std::size_t max) {
  // format_table_vars() puts a label between commas without quotes, so a comma inside it would
  // blur where the label ends.
  return plain_text(s, max) && s.find_first_of(",:") == std::string_view::npos;
}

bool valid_image(std::string_view image) {
  if (image.empty() || image.size() > 76) return false;
  int dots = 0;
  for (char c : image) {
    if (!std::strchr("AX#$.", c)) return false;
    dots += c == '.';
  }
  return dots <= 1;
}

// Steps of 100 from 300 to 2000, then four larger sizes: 1900 passes, while 2050 and 3000 do not.
bool valid_max_records(int r) {
  return r == 9500 || r == 7000 || r == 5000 || r == 3500 ||
         (r >= 300 && r <= 2000 && r % 100 == 0);
}

// `set_value` is the one non-zero value taken. With -1, the BASIC true, a 1 in the file is
// refused.
int flag(TextReader& in, int set_value) {
  int v = in.whole(-32768, 32767, kRange);
  if (v != 0 && v != set_value) throw BasicError(kRange);
  return v;
}

}  // namespace

char line_label(int line) {
  return line <= 9 ? static_cast<char>('0' + line) : static_cast<char>('A' + line - 10);
}

bool dos_name_char(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  // strchr() also finds the terminating zero of its list, so a zero character has to be ruled out
  // first.
  return c != 0 && std::strchr("$%'-_@{}~`!#()&^", c) != nullptr;
}

bool valid_program_name(std::string_view name) {
  if (name.empty() || name.size() > 6) return false;
  for (char c : name) {
    if (!dos_name_char(c)) return false;
  }
  return true;
}

std::string format_driver_table(const DriverTable& t) {
  const PrintParams& p = t.print;
  return TextWriter()
      .number(p.unit)
      .comma()
      .number(p.type)
      .comma()
      .number(p.line_length)
      .comma()
      .number(p.clear_code)
      .comma()
      .number(p.skip_line)
      .comma()
      .number(p.format)
      .end_line()
      .line(t.drive)
      .bytes();
}

DriverTable parse_driver_table(std::string_view bytes) {
  constexpr int kShort = err::kInputPastEnd;
  DriverTable t;
  // The reader has codes of its own, such as 13 for a word in place of a number; the catch below
  // turns them all into 62.
  try {
    TextReader in(bytes);
    t.print.unit = in.whole(1, 3, kShort);
    t.print.type = in.whole(0, 1, kShort);
    t.print.line_length = in.whole(40, 132, kShort);
    t.print.clear_code = in.whole(0, 31, kShort);
    t.print.skip_line = in.whole(0, 1, kShort);
    t.print.format = in.whole(0, 1, kShort);
    t.drive = in.line();
  } catch (const BasicError&) {
    throw BasicError(kShort);
  }
  // Stands after the try block on purpose of the result: a drive line that is present but unusable
  // becomes the default, while a missing one has already ended in error 62.
  if (!drive_ok(t.drive)) t.drive = kDefaultDrive;
  return t;
}

std::string table_screen_file(const std::string& drive, const std::string& name) {
  return drive + name + ".TSC";
}

std::string format_table_screen(const TableScreen& s) {
  TextWriter w;
  w.line(s.name)
      .line(s.heading)
      .number(s.heading_colour)
      .comma()
      .number(s.border_colour)
      .end_line();
  // Each screen line takes two file lines, label with colour and then the text alone, so a text
  // may be empty or start with blanks and still read back.
  for (int i = 0; i < kScreenLines; ++i) {
    w.text(std::string(1, line_label(i + 1))).comma().number(s.line_colour[i]).end_line();
    w.line(s.line_text[i]);
  }
  return w.bytes();
}

TableScreen parse_table_screen(std::string_view bytes) {
  constexpr int kShort = err::kInputPastEnd;
  TableScreen s;
  try {
    TextReader in(bytes);
    s.name = in.value();
    s.heading = in.value();
    s.heading_colour = in.whole(0, 15, kShort);
    s.border_colour = in.whole(0, 15, kShort);
    for (int i = 0; i < kScreenLines; ++i) {
      in.value();  // the line label: the fixed list holds it
      s.line_colour[i] = in.whole(0, 15, kShort);
      // Trailing blanks are dropped before the length check, so a 70-character text padded to 80
      // is accepted and comes back 70 long. Leading blanks stay, as they place the text on the
      // screen.
      s.line_text[i] = in.line();
      while (!s.line_text[i].empty() && s.line_text[i].back() == ' ') s.line_text[i].pop_back();
      if (!screen_text(s.line_text[i], 77)) throw BasicError(kShort);
    }
  } catch (const BasicError&) {
    throw BasicError(kShort);
  }
  if (!screen_text(s.heading, 60)) throw BasicError(kShort);
  return s;
}

std::string tb_var_file(const std::string& drive) { return drive + kTbVarFile; }

std::string format_table_vars(const TableVars& v) {
  TextWriter w;
  w.line(v.name).number_line(v.key_width).number_line(v.key_type).number_line(v.record_width);
  w.number_line(v.heading_colour).line(v.heading).number_line(v.border_colour).line(v.data_name);
  w.number_line(v.list_flag).number_line(v.max_records).number_line(v.devices_flag);
  w.number_line(v.relational).number_line(v.large_model);
  w.number(v.date_search).comma().number(v.european).end_line();
  for (int i = 0; i < kScreenLines; ++i) w.number_line(v.line_colour[i]).line(v.line_text[i]);
  w.number_line(static_cast<double>(v.fields.size())).number_line(v.heading_column);
  for (const Field& f : v.fields) w.number(f.colour).comma().text(f.label).comma().line(f.image);
  return w.bytes();
}

TableVars parse_table_vars(std::string_view bytes) {
  TextReader in(bytes);
  TableVars v;
  v.name = in.value();
  if (!valid_program_name(v.name)) throw BasicError(kRange);
  v.key_width = in.whole(1, 76, kRange);
  v.key_type = in.whole(0, 1, kRange);
  // The upper limit is 18 fields of 76 characters each, 1368 in all.
  v.record_width = in.whole(2, 18 * 76, kRange);
  v.heading_colour = in.whole(0, 15, kRange);
  v.heading = in.value();
  if (!screen_text(v.heading, 60)) throw BasicError(kRange);
  v.border_colour = in.whole(0, 15, kRange);
  v.data_name = in.value();
  if (!valid_program_name(v.data_name)) throw BasicError(kRange);
  v.list_flag = in.whole(0, 1, kRange);
  v.max_records = in.whole(300, 9500, kRange);
  if (!valid_max_records(v.max_records)) throw BasicError(kRange);
  v.devices_flag = in.whole(0, 1, kRange);
  v.relational = flag(in, -1);
  v.large_model = flag(in, -1);
  v.date_search = flag(in, -1);
  v.european = flag(in, -1);
  for (int i = 0; i < kScreenLines; ++i) {
    v.line_colour[i] = in.whole(0, 15, kRange);
    v.line_text[i] = in.line();
    if (!screen_text(v.line_text[i], 77)) throw BasicError(kRange);
  }
  // The lower limit of two also guarantees that fields[0] exists for the checks after the loop.
  int n = in.whole(2, kMaxFields, kRange);
  v.heading_column = in.whole(10, 40, kRange);
  double width = 0;
  for (int i = 0; i < n; ++i) {
    Field f;
    f.colour = in.whole(0, 15, kRange);
    f.label = in.value();
    f.image = in.value();
    if (f.label.empty() || !screen_text(f.label, 76) || !valid_image(f.image))
      throw BasicError(kRange);
    width += static_cast<double>(f.image.size());
    v.fields.push_back(f);
  }
  // The first field is the key, and the stored widths must agree with the images: images of 6, 20
  // and 7 characters need a key width of 6 and a record width of 33. The sum is of small whole
  // numbers, so comparing doubles for equality is exact. A key image with a decimal point is
  // refused too.
  if (static_cast<int>(v.fields[0].image.size()) != v.key_width || width != v.record_width ||
      v.fields[0].image.find('.') != std::string::npos) {
    throw BasicError(kRange);
  }
  return v;
}

std::string format_list_vars(const ListVars& v) {
  return TextWriter().number_line(v.list_flag).line(v.name).bytes();
}

ListVars parse_list_vars(std::string_view bytes) {
  TextReader in(bytes);
  ListVars v;
  // Any 16-bit value is taken here, whereas the full form limits the list flag to 0 or 1.
  v.list_flag = in.whole(-32768, 32767, kRange);
  v.name = in.value();
  if (!valid_program_name(v.name)) throw BasicError(kRange);
  return v;
}

}  // namespace gt
