/*
 * Checks the page test, the zero-filled numbers, the single-key reader and the converter screen on
 * a headless console that records waits and tones. The fixture wires one ConverterScreen to that
 * console, and its helper runs title page, reading and statistics in that order and hands back the
 * filled store. The tests then compare screen rows, colours and cursor positions, so they fix the
 * layout to the column.
 */
#include "list/converter_screen.h"

#include <gtest/gtest.h>

#include "platform/basic_error.h"
#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

// The division by 80 keeps its fraction: 22 + 81 / 80 is 23.0125 and asks for a page, whereas
// whole-number division would give 23 and let the text run on.
TEST(NeedsNewPage, RowPlusTextRowsBeyond23) {
  struct {
    int row;
    std::size_t length;
    bool new_page;
  } cases[] = {
      {21, 200, true},   // 200 characters count 2.5 rows: 23.5
      {21, 160, false},  // exactly 23
      {22, 80, false},   // 22 + 1 is not beyond 23
      {22, 81, true},   {23, 1, true},
      {23, 0, false},  // an empty text is still written on row 23
      {24, 0, true},    {5, 255, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(needs_new_page(c.row, c.length), c.new_page) << c.row << " " << c.length;
  }
}

// A decimal point takes up one of the places, so 1.5 at width 5 becomes 001.5; a number that is
// too long loses its leading digits.
TEST(ZeroFilledKey, DigitsWithoutSignFilledOrCut) {
  EXPECT_EQ(zero_filled_key(7, 5), "00007");
  EXPECT_EQ(zero_filled_key(12345, 5), "12345");
  EXPECT_EQ(zero_filled_key(123456, 5), "23456");
  EXPECT_EQ(zero_filled_key(-42, 5), "00042");
  EXPECT_EQ(zero_filled_key(0, 5), "00000");
  EXPECT_EQ(zero_filled_key(1.5f, 5), "001.5");
}

class ConverterScreenTest : public ::testing::Test {
 protected:
  // 67 is the length of the title; 13 blanks fill the 80-column row. A title of another length
  // needs this number changed, or the row comparisons fail.
  const std::string title_row = std::string(kConverterTitle) + std::string(80 - 67, ' ');
  // Stands before screen and pages because members are initialised in declaration order and both
  // are made from it.
  fake::HeadlessPlatform h;
  Screen& screen = h.screen();
  ConverterScreen pages{h.console};

  // The first page as the converters leave it after reading `work_file`.
  LineStore read(const std::string& work_file) {
    LineStore store;
    pages.title_page();
    pages.read_lines(work_file, store);
    pages.statistics(store.size());
    return store;
  }
};

TEST_F(ConverterScreenTest, ConverterKeyReturnIsEmptyOthersUpperCased) {
  Stage stage(h.platform, {});
  stage.display.cursor_stop = 14;
  // Upper-casing reaches past the letters: { is 0x7B and comes back as 0x5B, which is [.
  struct {
    std::string key, answer;
  } cases[] = {{"\r", ""}, {"y", "Y"}, {"{", "["}, {"P", "P"}, {key::extended(key::kF1), {'\0'}}};
  for (const auto& c : cases) {
    h.console.type_ahead("z");  // dropped before the wait
    h.console.key(c.key);
    screen.locate(5, 40);
    EXPECT_EQ(converter_key(stage, 12), c.answer);
    EXPECT_EQ(screen.fg(), 12);
    EXPECT_FALSE(screen.cursor_visible());
    EXPECT_EQ(screen.col(), 40);  // nothing echoed
    const auto& seen = h.console.waits.back();
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.start, 0);
    EXPECT_EQ(seen.stop, 14);
    EXPECT_EQ(seen.col, 40);
  }
}

TEST_F(ConverterScreenTest, ReadingShowsProgressThenStatistics) {
  pages.title_page();
  EXPECT_EQ(screen.row_text(1), title_row);
  EXPECT_EQ(screen.at(1, 1).attr, make_attr(15, 0));
  EXPECT_FALSE(screen.cursor_visible());
  LineStore store;
  // The last line has no line end and still counts. Row 3 is written over after each line, so key
  // 7 at position 3 is what remains.
  pages.read_lines("20 B\r\n123456 X\r\n7 A", store);
  ASSERT_EQ(store.size(), 3);
  EXPECT_EQ(screen.row_text(3).substr(0, 18), "[LINE:00007:00003]");
  EXPECT_EQ(screen.at(3, 1).attr, make_attr(11, 0));
  pages.statistics(store.size());
  std::string row = screen.row_text(3);
  EXPECT_EQ(row.substr(0, 71),
            "[LINE:00007:00003] \x10 Source Code Lines: [00003]. Free Memory: [041K]. \x11");
  EXPECT_EQ(screen.at(3, 20).attr, make_attr(28, 0));  // the blinking triangle
  EXPECT_EQ(screen.at(3, 22).attr, make_attr(10, 0));
  EXPECT_EQ(screen.at(3, 51).attr, make_attr(14, 0));
  EXPECT_EQ(screen.at(3, 71).attr, make_attr(28, 0));
  EXPECT_EQ(screen.row(), 5);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.fg(), 14);
}

TEST_F(ConverterScreenTest, ReadingStopsAtTheEndButReadsAtLeastOnce) {
  LineStore trailing;
  pages.read_lines("10 A\r\n\r\n", trailing);  // the empty line is a line
  EXPECT_EQ(trailing.size(), 2);
  LineStore empty;
  try {
    pages.read_lines("", empty);
    FAIL() << "an empty work file was read";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), err::kInputPastEnd);
  }
}

TEST_F(ConverterScreenTest, ShowWritesInColour14WithOneClickEach) {
  LineStore store = read("20 B\r\n10 A\r\n");
  // Does the sort's work by hand: order() counts from 0 while show() takes positions from 1, so
  // position 1 becomes 10 A.
  std::swap(store.order()[0], store.order()[1]);
  pages.show(store, 1);
  pages.show(store, 2);
  EXPECT_EQ(screen.row_text(5).substr(0, 5), "10 A ");
  EXPECT_EQ(screen.row_text(6).substr(0, 5), "20 B ");
  EXPECT_EQ(screen.at(5, 1).attr, make_attr(14, 0));
  EXPECT_EQ(screen.row(), 7);
  ASSERT_EQ(h.console.tones.size(), 2u);
  for (const auto& t : h.console.tones) {
    EXPECT_EQ(t.hz, 7000);
    EXPECT_EQ(t.ticks, 0.5);
  }
}

TEST_F(ConverterScreenTest, PageTestAtTheBottomRows) {
  struct {
    int row;
    std::size_t length;
    bool new_page;
  } cases[] = {{21, 200, true}, {22, 80, false}, {23, 1, true}, {23, 0, false}};
  for (const auto& c : cases) {
    // The X line has no number, so its key is 0. A fresh page therefore shows 00000:00002, while
    // an unchanged page keeps 00009:00003 from the last line read.
    LineStore store = read("1 A\r\n" + std::string(c.length, 'X') + "\r\n9 Z\r\n");
    screen.locate(2, 1);
    screen.print("OLD PAGE");
    screen.locate(c.row, 1);
    pages.show(store, 2);
    int written_on = c.new_page ? 5 : c.row;
    std::string rows;
    for (int r = written_on; r <= written_on + 2; ++r) rows += screen.row_text(r);
    EXPECT_EQ(rows.substr(0, c.length + 1), std::string(c.length, 'X') + " ")
        << c.row << " " << c.length;
    // Rounds up to whole rows: 200 characters take 279 / 80 = 3, so the cursor goes from row 5 to
    // 8; an empty text still uses one row.
    EXPECT_EQ(screen.row(), written_on + (c.length + 79) / 80 + (c.length == 0 ? 1 : 0));
    EXPECT_EQ(screen.row_text(2).substr(0, 8), c.new_page ? "        " : "OLD PAGE");
    // A fresh page repeats the title and shows the line's key and position.
    EXPECT_EQ(screen.row_text(3).substr(0, 48),
              c.new_page ? "[LINE:00000:00002] \x10 Source Code Lines: [00003]."
                         : "[LINE:00009:00003] \x10 Source Code Lines: [00003].");
    EXPECT_EQ(screen.row_text(1), title_row);
  }
}

}  // namespace
}  // namespace gt
