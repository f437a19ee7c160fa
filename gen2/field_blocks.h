// The screen block of the generated program (line 2370 upwards): a display
// line per text run, a block of 12 to 14 lines per field, and the closing
// block after the last field, numbered with the line counter of the second
// pass.
//
// A key field's block takes 14 numbers, a secondary field's 13; the last
// field's block ends without a format line, so its L+120 is E, the first
// line of the closing block, unless text runs on later lines come between.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"
#include "gen2/screen_walk.h"

namespace gt::gen2 {

/// The first line of the screen block, the target of every "GOTO 2370".
inline constexpr int kScreenStart = 2370;

struct ScreenBlock {
  std::vector<std::string> lines;     // text runs, field blocks, E to E+130
  std::vector<int> shown;             // the numbers drawn, in order
  std::vector<std::string> addition;  // E+140 to E+160
  std::vector<int> addition_shown;
  int e = 0;  // the first line of the closing block
};

/// The block for the walked elements of table `t`.
ScreenBlock screen_block(const TableVars& t, const std::vector<ScreenElement>& elements);

}  // namespace gt::gen2
