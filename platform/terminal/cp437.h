// Code page 437 on a Unicode terminal: the glyph of each byte, and back.
//
// The glyph table is fixed: every byte has exactly one glyph, the blank for 0.
// Input maps back only for characters that are one of the 128 upper codes, so
// a typed character never turns into a control code.
#pragma once

#include <cstdint>
#include <string>

namespace gt::term {

/// The Unicode character shown for a code-page-437 byte.
char32_t cp437_glyph(std::uint8_t code);
/// Appends the UTF-8 form of the glyph of `code`.
void append_cp437(std::string& out, std::uint8_t code);
/// The byte for a typed character: ASCII as it is, other characters by the
/// upper half of the table; -1 when code page 437 has no such character.
int cp437_from_unicode(char32_t cp);

}  // namespace gt::term
