#include "gen2/pass2_code.h"

namespace gt::gen2 {

Pass2Code pass2_code(const GenerationInput&) { return {}; }

}  // namespace gt::gen2
