// The hand-off files between the stages, byte for byte.
//
//   DRIVER.TBL   current drive: print parameters and the development drive
//   N.TSC        development drive: the saved table screen, reloadable
//   TB-VAR.TRN   development drive: everything the generation passes need
//                (full form), later the list flag and name (short form)
//
// Formatting is exact; parsing throws BasicError: 62 for a file that ends
// early or is damaged where a short file is the documented case (DRIVER.TBL,
// N.TSC), and 5 or 13 for a TB-VAR.TRN value out of its range, so nothing
// damaged reaches the generated program.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

inline constexpr int kScreenLines = 18;
inline constexpr int kMaxFields = 18;
inline constexpr const char* kDriverFile = "DRIVER.TBL";
inline constexpr const char* kTbVarFile = "TB-VAR.TRN";
inline constexpr const char* kDefaultDrive = "B:";

/// The label of screen line 1-18: "1".."9", then "A".."I".
char line_label(int line);

struct PrintParams {
  int unit = 1;          // LPTn: 1-3
  int type = 1;          // 0 serial, 1 parallel
  int line_length = 80;  // 40-132
  int clear_code = 0;    // 0-31, one character sent to the printer first
  int skip_line = 0;     // 0-1
  int format = 0;        // 0 packed, 1 one field per line
  bool operator==(const PrintParams&) const = default;
};

struct DriverTable {
  PrintParams print;
  std::string drive = kDefaultDrive;  // always a letter A-E and a colon
  bool operator==(const DriverTable&) const = default;
};

std::string format_driver_table(const DriverTable& t);
/// A value out of its range, or a file that ends early, is BasicError(62);
/// a drive that is not A: to E: is taken as B:.
DriverTable parse_driver_table(std::string_view bytes);

/// The table screen as designed.
struct TableScreen {
  std::string name;     // the table program name (default for an update)
  std::string heading;  // 0-60 characters
  int heading_colour = 0;
  int border_colour = 0;
  std::array<int, kScreenLines> line_colour{};
  std::array<std::string, kScreenLines> line_text;
  bool operator==(const TableScreen&) const = default;
};

/// The table screen file name on a drive: "B:" + name + ".TSC".
std::string table_screen_file(const std::string& drive, const std::string& name);
std::string format_table_screen(const TableScreen& s);
/// A damaged or short file is BasicError(62).
TableScreen parse_table_screen(std::string_view bytes);

struct Field {
  int colour = 0;
  std::string label;
  std::string image;
  bool operator==(const Field&) const = default;
};

/// TB-VAR.TRN, full form.
struct TableVars {
  std::string name;
  int key_width = 0;
  int key_type = 0;  // 1: the key is text; 0: numeric
  double record_width = 0;
  int heading_colour = 0;
  std::string heading;
  int border_colour = 0;
  std::string data_name;
  int list_flag = 0;
  int max_records = 0;
  int devices_flag = 0;
  int relational = 0;   // 0 or -1
  int large_model = 0;  // 0 or -1
  int date_search = 0;  // 0 or -1
  int european = 0;     // 0 or -1
  std::array<int, kScreenLines> line_colour{};
  std::array<std::string, kScreenLines> line_text;
  int heading_column = 40;
  std::vector<Field> fields;
  bool operator==(const TableVars&) const = default;
};

std::string tb_var_file(const std::string& drive);
std::string format_table_vars(const TableVars& v);
/// Every value is checked against its range and every text against what the
/// generated BASIC can hold: 62 when the file ends early, 13 for a number
/// that is not one, 5 for a value out of range.
TableVars parse_table_vars(std::string_view bytes);

/// TB-VAR.TRN, short form, for the listing stage.
struct ListVars {
  int list_flag = 0;
  std::string name;
};
std::string format_list_vars(const ListVars& v);
ListVars parse_list_vars(std::string_view bytes);

/// 1 to 6 characters that are valid in a DOS file name.
bool valid_program_name(std::string_view name);
/// A character a DOS file name may hold (letters, digits, and the DOS
/// punctuation that is not a separator, wildcard or dot).
bool dos_name_char(char c);

}  // namespace gt
