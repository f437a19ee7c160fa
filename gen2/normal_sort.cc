#include "gen2/pass2_code.h"

namespace gt::gen2 {

std::vector<std::string> normal_sort_lines(const GenerationInput&) { return {}; }

}  // namespace gt::gen2
