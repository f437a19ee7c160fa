/*
 * Assembles the second pass's sections in display order, together with the parameter file text.
 * The screen is walked once, and the same elements feed the screen block, the field tables and the
 * parameters, so their starts and lengths agree. Several sections are markers that show a number
 * and add no lines.
 */
#include "gen2/pass2_code.h"

#include "gen2/field_blocks.h"
#include "gen2/fixed_routines.h"
#include "gen2/relational_search.h"
#include "gen2/screen_walk.h"
#include "gen2/table_params.h"

namespace gt::gen2 {

namespace {

template <class T>
void append(std::vector<T>& out, const std::vector<T>& lines) {
  out.insert(out.end(), lines.begin(), lines.end());
}

// A section that shows the number after `counter` and pauses.
Section marker(const char* title, int counter, bool pause = true) {
  // The argument is the counter before the step, so 990 shows 1000.
  return Section{title, {counter + 10}, pause, {}};
}

}  // namespace

Pass2Code pass2_code(const GenerationInput& input) {
  const TableVars& t = input.table;
  const std::vector<ScreenElement> elements = walk_screen(t);
  ScreenBlock screen = screen_block(t, elements);

  Pass2Code code;
  std::vector<Section>& s = code.sections;
  s.push_back({"Defining Data-Field(s).          ", screen.shown, false, screen.lines});
  s.push_back({"File Record Addition.            ", screen.addition_shown, false, screen.addition});
  s.push_back(marker("Keyboard Input/Verification.     ", 990));
  s.push_back(marker("Table Data Print/Dump Routines.  ", 29990));
  s.push_back(marker("File Read/Write Input/Output.    ", 30290));
  // One displayed section carries three groups of lines: the formatting routines, the field tables
  // and the copy routines. Sections follow the display, so the numbers in the work file do not
  // ascend throughout; 1310 comes after 30400.
  Section formatting = marker("Field Formatting.                ", 1320);
  append(formatting.lines, field_formatting_lines());
  append(formatting.lines, field_tables_lines(t, elements));
  append(formatting.lines, copy_lines());
  s.push_back(formatting);
  s.push_back(marker("Random Record Dynamic Deletion.  ", 31590));
  // This section shows the number it sets, 00090, not the one after it.
  s.push_back({"Binary/Sequential Searches.      ", {90}, true, field_width_line()});
  if (t.relational) {
    Section relational = marker("Relational Searches.             ", 24990, false);
    RelationalCode rel = relational_search(t);
    relational.lines = rel.lines;
    // The section shows 25000 first and then the numbers drawn for the comparison tests.
    append(relational.numbers, rel.drawn);
    s.push_back(relational);
  }
  Section final_code = marker("Final Code - Continue/Exit -     ", 32590, false);
  final_code.lines = final_menu_lines();
  s.push_back(final_code);
  code.table_params = table_params(elements);
  return code;
}

}  // namespace gt::gen2
