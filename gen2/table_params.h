// The table parameter file N.TPM: per field its compressed prompt, its code
// string, and its line colour, start in the row and width; then "*", 0 and
// the field count with the row length.
#pragma once

#include <string>
#include <vector>

#include "gen2/screen_walk.h"

namespace gt::gen2 {

/// "Unit Price   ?" -> "Unit-Price?"; a lone marker stays as it is.
std::string compressed_prompt(const std::string& prompt);

/// The bytes of N.TPM for the walked elements.
std::string table_params(const std::vector<ScreenElement>& elements);

}  // namespace gt::gen2
