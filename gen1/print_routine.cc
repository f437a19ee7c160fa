/*
 * Builds the BASIC lines that print one record. packed_breaks() first decides before which items a
 * printed line ends; print_routine_lines() then numbers the lines in steps of 10 and turns a break
 * into a line of its own or into a prefix of the item's line, depending on how many numbers are
 * left.
 */
#include "gen1/print_routine.h"

#include "gen1/templates.h"

namespace gt::gen1 {

namespace {

constexpr const char* kNewLine = "PRINT #1,S0$:";

int item_size(const Field& f) { return static_cast<int>(f.label.size() + f.image.size()) + 2; }

// The packed layout: for each field, whether a printed line break comes
// before it.
std::vector<bool> packed_breaks(const std::vector<Field>& fields, int line_length) {
  std::vector<bool> breaks;
  int used = 0;
  for (const Field& f : fields) {
    // With W = 80, items of 39 and 39 share a line (79 > 78), but 39 and 40 do not (79 > 79
    // fails).
    bool fits = line_length - 1 > used + item_size(f);
    bool brk = used > 0 && !fits;
    if (brk) used = 0;
    breaks.push_back(brk);
    used += item_size(f);
  }
  return breaks;
}

}  // namespace

std::vector<std::string> print_routine_lines(const std::vector<Field>& fields,
                                             const PrintParams& print) {
  std::vector<std::string> out;
  emit(out, "print_open.bas");
  const bool packed = print.format == 0;
  const int n = static_cast<int>(fields.size());
  std::vector<bool> breaks =
      packed ? packed_breaks(fields, print.line_length) : std::vector<bool>(n, false);
  int line = 30000;
  for (int f = 1; f <= n; ++f) {
    std::string joined;
    if (breaks[f - 1]) {
      int items_left = n - f + 1;
      // Counts one number for the break, one per item left and one for the closing line. With 18
      // items that all break, item 11 gives 30190 + 100 = 30290 and keeps a separate line; item 12
      // gives 30210 + 90 = 30300 and is joined.
      if (line + 10 * (items_left + 2) <= kPrintLastLine) {
        line += 10;
        emit(out, "print_break.bas", {{"line", std::to_string(line)}});
      } else {
        joined = kNewLine;
      }
    }
    line += 10;
    emit(out, "print_item.bas",
         {{"line", std::to_string(line)},
          {"newline", joined},
          {"label", fields[f - 1].label},
          {"f", std::to_string(f)},
          {"more", packed ? ";S0$;" : ""}});
  }
  line += 10;
  // Packed items end in a semicolon, so the last printed line is still open and needs a line break
  // here; the skip line adds another.
  emit(out, "print_end.bas",
       {{"line", std::to_string(line)},
        {"skip", print.skip_line > 0 ? kNewLine : ""},
        {"newline", packed ? kNewLine : ""}});
  return out;
}

}  // namespace gt::gen1
