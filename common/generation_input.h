// What a generation pass knows about the table it generates before it
// writes a line, and the reading of it through the stage handler.
//
// The input is the parsed hand-off (TB-VAR.TRN full form, DRIVER.TBL) and
// the cursor stop line of the display.  check_generable() refuses, with
// BASIC error 5, a table whose values parse but would give a generated
// program that fails at run time; everything derived from the input
// assumes it passed.
#pragma once

#include <string>

#include "common/handoff.h"
#include "common/stage.h"
#include "common/table_facts.h"

namespace gt {

struct GenerationInput {
  TableVars table;
  PrintParams print;
  std::string drive = kDefaultDrive;  // G, the development drive
  int cursor_stop = 7;                // c: 7 colour, 14 monochrome
};

/// BasicError(5) for a numeric key whose image holds letters, or one with
/// more digits than its key variable holds exactly (4 for an integer, 7 for
/// single and 16 for double precision).
void check_generable(const TableVars& t);

/// The failure locations of the three reads of a pass.
struct InputLocations {
  int monitor, driver_table, table_vars;
};

/// Reads MONITOR.SYS (and sets the stage's display values), DRIVER.TBL and
/// the full TB-VAR.TRN from the development drive, each step through the
/// stage handler.
GenerationInput read_generation_input(Stage& stage, const InputLocations& at);

}  // namespace gt
