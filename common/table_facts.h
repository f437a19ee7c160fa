// Facts about a table that the definition stage, both generation passes and
// the converter share, each kept once: the key's class (text or numeric,
// maximum records), the key array of the generated program, the widths of
// a row, the heading column and the names of the files of a table.
//
// Everything here is a pure function of the table's definition; the
// generated programs and the hand-off files are written from these values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/handoff.h"

namespace gt {

/// The five type characters in code order 1-5 ("A" letter, "X" any, "#" and
/// "$" digits, "." the decimal point).
inline constexpr std::string_view kTypeChars = "AX#$.";
/// The code digit of a type character ('1' for "A" .. '5' for "."); 0 for
/// any other character.
char code_digit(char type_char);

/// The most rows a table can hold: the Large model's maximum.
inline constexpr int kLargeModelRows = 9500;

/// The work file of generated lines on the development drive.
inline constexpr const char* kWorkFile = "SUPER.EXM";
/// The generated program N.BAS, its sort program N-S.BAS and the table
/// parameter file N.TPM of table program `name`.
std::string program_file(const std::string& name);
std::string sort_program_file(const std::string& name);
std::string table_params_file(const std::string& name);
/// The files of the generated application of table `name`: the data file,
/// the key index and the pointer file (on the working drive) and the
/// configuration file (on the current drive).
std::string data_file(const std::string& name);
std::string key_index_file(const std::string& name);
std::string pointer_file(const std::string& name);
std::string config_file(const std::string& name);

/// What the key field's image makes of the table's size.
struct KeyClass {
  int width = 0;
  int type = 0;  // 1: the key is held as text; 0: numeric
  int max_records = 0;
  bool operator==(const KeyClass&) const = default;
};
/// `key_image` is field 1's image, never empty.
KeyClass classify_key(std::string_view key_image, bool large_model);

/// The column of the heading on row 1: (80 - length) / 2, an exact half
/// rounded up (40 for no heading, 10 for 60 characters).
int heading_column(const std::string& heading);

/// The sum of the image lengths: the row length.
int record_width(const std::vector<Field>& fields);
/// The data record length: the widths of fields 2 to n.
int data_width(const TableVars& t);
/// The maximum number of rows: 9500 in the Large model, else the file's.
int max_rows(const TableVars& t);

/// The key array and key variable of the generated data-entry program, and
/// the key-suffix of the Normal-model sort program's key array.
struct KeyKind {
  std::string array;     // "K$", "K#", "K%" or "K"
  std::string variable;  // "KY$" for a string key, else "KY#", "KY%" or "KY"
  bool numeric = false;
  /// The Normal sort's key array: "F$", "F#", "F0%" or "F".
  std::string sort_array;
};
KeyKind key_kind(const TableVars& t);

}  // namespace gt
