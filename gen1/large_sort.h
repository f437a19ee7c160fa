// The Large-model sort program N-S.BAS, lines 10 to 580, complete: it keeps
// at most 200 keys in memory (those out of order), merges them with the
// ordered prefix of the key index read in blocks of five, drops the deleted
// entries and then rewrites the data file in key order.
#pragma once

#include <string>
#include <vector>

#include "common/generation_input.h"

namespace gt::gen1 {

std::vector<std::string> large_sort_lines(const GenerationInput& input);

}  // namespace gt::gen1
