// The relational search code of the generated program: the condition
// parser 1630-1790, the input entry 1800, the comparisons from 1810, the
// relational input screen from 25000, the search choice 28000-28020 and
// the relational scan 750-990, written only with relational searching.
#pragma once

#include <string>
#include <vector>

#include "common/generation_input.h"

namespace gt::gen2 {

/// The lines of the "Relational Searches." section, in the order written.
std::vector<std::string> relational_search_lines(const GenerationInput& input);

}  // namespace gt::gen2
