/*
 * Fixes the exact bytes the writer produces and the way the reader takes such bytes apart again.
 * The reader tests depend on the order of their calls, since each read starts where the one before
 * it stopped. Error cases compare the code where it tells two failures apart.
 */
#include "common/text_values.h"

#include <gtest/gtest.h>

#include "platform/basic_error.h"

namespace gt {
namespace {

TEST(TextValues, NumbersCarryASignPositionAndATrailingBlank) {
  EXPECT_EQ(TextWriter().number(15).bytes(), " 15 ");
  EXPECT_EQ(TextWriter().number(-1).bytes(), "-1 ");
  EXPECT_EQ(TextWriter().number(0).bytes(), " 0 ");
  EXPECT_EQ(basic_number(0.5), " .5");
  // The blank belongs to the number, so it stands before the comma, and the next sign position
  // follows directly.
  EXPECT_EQ(TextWriter().number(1).comma().number(-1).end_line().bytes(), " 1 ,-1 \r\n");
}

TEST(TextValues, ZeroFilledPadsOrKeepsTheLastDigits) {
  EXPECT_EQ(zero_filled(53, 3), "053");
  EXPECT_EQ(zero_filled(10, 5), "00010");
  EXPECT_EQ(zero_filled(123456, 5), "23456");
  EXPECT_EQ(zero_filled(-7, 3), "007");
}

TEST(TextValues, ReaderSplitsValuesAtCommasAndLineEnds) {
  TextReader in(" 1 , 1 , 80 \r\nB:\r\n  LEAD\r\n\r\nlast");
  EXPECT_EQ(in.number(), 1);
  EXPECT_EQ(in.value(), "1");
  // Reading 80 also consumes the CR LF, which is why line() then returns "B:" and not an empty
  // rest of the line.
  EXPECT_EQ(in.whole(40, 132, 62), 80);
  EXPECT_EQ(in.line(), "B:");
  EXPECT_EQ(in.line(), "  LEAD");  // whole lines keep their blanks
  EXPECT_EQ(in.value(), "");       // an empty line is an empty value
  // The last value needs no line end; the next read then fails with 62.
  EXPECT_EQ(in.value(), "last");
  EXPECT_TRUE(in.at_end());
  try {
    in.value();
    FAIL();
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), 62);
  }
}

TEST(TextValues, ReaderRefusesWhatIsNotANumber) {
  // These cover a text without a number, a number with a tail, forms that C conversions accept,
  // and an overflow to infinity.
  for (const char* text : {"abc\r\n", "1x\r\n", "0x10\r\n", "inf\r\n", "1e999\r\n"}) {
    TextReader in(text);
    try {
      in.number();
      ADD_FAILURE() << text;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.code(), 13) << text;
    }
  }
  // 200 is a proper number, so here the range refuses it.
  TextReader range(" 200 \r\n");
  EXPECT_THROW(range.whole(0, 15, 62), BasicError);
}

TEST(TextValues, ControlZEndsTheFile) {
  // Two literals, because "B" directly after \x1a would be read as another hex digit of the
  // escape.
  TextReader in(
      "A\r\n\x1a"
      "B\r\n");
  EXPECT_EQ(in.line(), "A");
  EXPECT_TRUE(in.at_end());
}

}  // namespace
}  // namespace gt
