// The first pass's lines of the generated data-entry program N.BAS: the
// skeleton that the second pass completes.  The lines come in the order the
// work file gets them; their numbers keep to the program's line-number map,
// which the second pass's lines jump into (30, 40, 100, 250, 700, 720,
// 1000, 1520-1590, 2240, 2280, 2290, 2350, 30000, 30300, 30360, 30800,
// 31000, 31010, 31600, 32010) and out of (2370, 28000, 30400).
#pragma once

#include <string>
#include <vector>

#include "common/generation_input.h"

namespace gt::gen1 {

std::vector<std::string> skeleton_lines(const GenerationInput& input);

}  // namespace gt::gen1
