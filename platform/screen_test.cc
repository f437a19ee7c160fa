/*
 * Checks the screen model without a terminal. Each test starts from a fresh Screen, drives it
 * through its public methods and reads back cells, row texts or the cursor.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace gt {
namespace {

TEST(Screen, PrintUsesTheColoursAndMovesTheCursor) {
  Screen s;
  s.color(14, 1);
  s.locate(3, 10);
  s.print("AB");
  EXPECT_EQ(s.at(3, 10), (Cell{'A', make_attr(14, 1)}));
  EXPECT_EQ(s.col(), 12);
  s.color(28, 0);  // 16 and up blink
  s.print("C");
  // 28 has bit 16 set, which gives 0x80, and 28 & 15 is 12, so the attribute is 0x8C.
  EXPECT_EQ(s.at(3, 12).attr, 0x8C);
}

TEST(Screen, Column80WrapsOnlyWhenTheNextCharacterComes) {
  Screen s;
  s.locate(5, 79);
  s.print("XY");
  EXPECT_EQ(s.row(), 5);  // the cursor waits at the end of the row
  s.newline();
  EXPECT_EQ(s.row(), 6);  // one line end, not two
  s.locate(7, 80);
  s.print("AB");
  // 'A' fills column 80 of row 7; only 'B' carries out the wrap to row 8.
  EXPECT_EQ(s.at(8, 1).ch, 'B');
}

TEST(Screen, PrintScrollsRows1To24AndLeavesRow25) {
  Screen s;
  s.locate(25, 1);
  s.print("LEGEND");
  s.locate(1, 1);
  s.print("TOP");
  s.locate(24, 1);
  s.print("LAST");
  s.newline();
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.row_text(23).substr(0, 4), "LAST");
  EXPECT_EQ(s.row_text(24).substr(0, 4), "    ");
  EXPECT_EQ(s.row_text(25).substr(0, 6), "LEGEND");
  EXPECT_NE(s.row_text(1).substr(0, 3), "TOP");
  // The three letters fill columns 78 to 80, which leaves a wrap pending but moves no row.
  s.locate(25, 78);
  s.print("ABC");  // row 25 never scrolls
  EXPECT_EQ(s.row_text(24).substr(0, 4), "    ");
}

TEST(Screen, ClsFillsWithTheCurrentColours) {
  Screen s;
  s.print("junk");
  s.color(15, 1, 3);
  s.cls();
  EXPECT_EQ(s.at(25, 80), (Cell{' ', make_attr(15, 1)}));
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.border(), 3);
}

TEST(Screen, DirectWritesKeepAttributes) {
  Screen s;
  s.color(12, 2);
  s.locate(2, 1);
  s.print("ABCD");
  // Parks the cursor away from row 2, so that a move by poke_chars() would show.
  s.locate(9, 9);
  s.poke_chars(2, 2, "xy");
  EXPECT_EQ(s.row_text(2).substr(0, 4), "AxyD");
  EXPECT_EQ(s.at(2, 2).attr, make_attr(12, 2));
  EXPECT_EQ(s.row(), 9);
  s.clear_chars_to_bottom(2);
  EXPECT_EQ(s.at(2, 1).ch, 0);
  EXPECT_EQ(s.at(2, 1).attr, make_attr(12, 2));
}

}  // namespace
}  // namespace gt
