#include "gen2/relational_search.h"

namespace gt::gen2 {

// The relational search lines are not generated yet: the section shows its
// number and appends nothing.
std::vector<std::string> relational_search_lines(const GenerationInput&) { return {}; }

}  // namespace gt::gen2
