// The glyph table against known code points, and the way back for input.
#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gt::term {
namespace {

// Codes below 32 and code 127 must give visible pictures, not control characters. 0 and 255 are
// both blank but differ: a plain space and a no-break space.
TEST(Cp437, GlyphsOfTheGraphicControlCodesAndTheUpperHalf) {
  struct Case {
    int code;
    char32_t glyph;
  };
  const Case cases[] = {{0, U' '},        {1, U'\u263A'},   {3, U'\u2665'},   {7, U'\u2022'},
                        {13, U'\u266A'},  {26, U'\u2192'},  {31, U'\u25BC'},  {'A', U'A'},
                        {127, U'\u2302'}, {128, U'\u00C7'}, {179, U'\u2502'}, {201, U'\u2554'},
                        {219, U'\u2588'}, {224, U'\u03B1'}, {225, U'\u00DF'}, {255, U'\u00A0'}};
  for (const Case& c : cases) EXPECT_EQ(cp437_glyph(c.code), c.glyph) << c.code;
}

TEST(Cp437, EveryUpperByteHasItsOwnGlyphAndComesBackFromIt) {
  std::set<char32_t> seen;
  for (int b = 128; b < 256; ++b) {
    char32_t g = cp437_glyph(static_cast<std::uint8_t>(b));
    // insert() reports false for a glyph seen before. Two bytes sharing a glyph would make the way
    // back ambiguous.
    EXPECT_TRUE(seen.insert(g).second) << b;
    EXPECT_EQ(cp437_from_unicode(g), b);
  }
  EXPECT_EQ(cp437_from_unicode(U'q'), 'q');
  EXPECT_EQ(cp437_from_unicode(U'\u263A'), -1) << "typed glyphs never become control codes";
  EXPECT_EQ(cp437_from_unicode(U'\u20AC'), -1);
}

// The glyphs take one, two and three bytes, and code 0 adds a plain space, so the string ends up
// seven bytes long.
TEST(Cp437, Utf8OfOneTwoAndThreeByteGlyphs) {
  std::string s;
  append_cp437(s, 'x');
  append_cp437(s, 0x82);  // é
  append_cp437(s, 0xC4);  // ─
  append_cp437(s, 0);
  EXPECT_EQ(s, "x\xc3\xa9\xe2\x94\x80 ");
}

}  // namespace
}  // namespace gt::term
