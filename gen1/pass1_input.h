// What the first generation pass knows about the table it generates, and
// the values it derives before writing a line.
//
// The input is the parsed hand-off (TB-VAR.TRN full form, DRIVER.TBL) and
// the cursor stop line of the display.  check_generable() refuses, with
// BASIC error 5, a table whose values parse but would give a generated
// program that fails at run time; everything derived here assumes it passed.
#pragma once

#include <string>

#include "common/handoff.h"

namespace gt::gen1 {

struct Pass1Input {
  TableVars table;
  PrintParams print;
  std::string drive = kDefaultDrive;  // G, the development drive
  int cursor_stop = 7;                // c: 7 colour, 14 monochrome
};

/// The key array and key variable of the generated program.
struct KeyKind {
  std::string array;     // "K$", "K#", "K%" or "K"
  std::string variable;  // "KY$" for a string key, else "KY#", "KY%" or "KY"
  bool numeric = false;
};

/// The maximum number of rows R: 9500 in the Large model, else the file's.
int max_rows(const TableVars& t);
KeyKind key_kind(const TableVars& t);
/// The data record length: the widths of fields 2 to n.
int data_width(const TableVars& t);

/// BasicError(5) for a numeric key whose image holds letters, or one with
/// more digits than its key variable holds exactly (4 for an integer, 7 for
/// single and 16 for double precision).
void check_generable(const TableVars& t);

}  // namespace gt::gen1
