// The print-parameter screen and the values its entries give.
#include "define/print_params.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"

namespace gt {
namespace {

// Each case gives an entry, a range and the expected value. The same entry under two ranges, as
// with "ABC", shows that having no number counts as 0 and is then checked like any other value.
TEST(ParameterValue, NumberAtTheStartRoundedAndInRange) {
  struct {
    std::string entry;
    int lo, hi;
    std::optional<int> expect;
  } cases[] = {
      {"100", 40, 132, 100},
      {"5X", 40, 132, std::nullopt},  // 5, below 40
      {"ABC", 0, 1, 0},               // no number: 0
      {"ABC", 1, 3, std::nullopt},
      {"99999", 40, 132, std::nullopt},  // beyond any range: refused, never an overflow
      {std::string(400, '9'), 0, 31, std::nullopt},
      {"1.6", 1, 3, 2},
      {"2.4", 1, 3, 2},
      {" 7", 0, 31, 7},
      {"-1", 0, 1, std::nullopt},
      {"-0.4", 0, 31, std::nullopt},  // negative before rounding
      {"31", 0, 31, 31},
      {"32", 0, 31, std::nullopt},
      {"3E2", 1, 400, 300},  // an exponent counts, as in VAL
      {"1.5E1", 1, 31, 15},
  };
  for (const auto& c : cases) EXPECT_EQ(parameter_value(c.entry, c.lo, c.hi), c.expect) << c.entry;
}

// The parameters start from their defaults, so a test sets only what it needs to differ.
class PrintParamScreen : public ::testing::Test {
 protected:
  std::string row(int r) { return h.screen().row_text(r); }
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  PrintParams params;
};

TEST_F(PrintParamScreen, ShowsTheSixParameters) {
  // Three digits in one row show that the value's width does not move its opening bracket.
  params.line_length = 132;
  h.console.type("P");
  print_parameter_screen(stage, params);
  EXPECT_EQ(row(8).substr(22, 30), "-- Defined Print Parameters --");
  EXPECT_EQ(h.screen().at(8, 23).attr & 15, 10);
  const char* rows[] = {
      "       1). Printer Unit [LPTn:] (1-3) ..........................[1]",
      "       2). Type (0=Serial, 1=Parallel) .........................[1]",
      "       3). Max Line Length (40-132) ............................[132]",
      "       4). Buffer Clear Code (0-31) ............................[0]",
      "       5). Skip Line (0=No, 1=Yes) .............................[0]",
      "       6). Format (0=Packed, 1=1 per Line) .....................[0]",
  };
  // The items stand on rows 11 to 16. Each expected text starts with seven blanks because the
  // items begin in column 8.
  for (int i = 0; i < 6; ++i) {
    std::string expect = rows[i];
    EXPECT_EQ(row(11 + i).substr(0, expect.size()), expect);
    EXPECT_EQ(h.screen().at(11 + i, 8).attr & 15, 14);
  }
  EXPECT_EQ(row(20).substr(2, 75),
            "{B1.050} Enter The Parameter Number to be Changed or Press 'P' to Proceed -");
}

TEST_F(PrintParamScreen, ChangesValuesAndRefusesWhatIsOutOfRange) {
  h.console.type(
      "3"
      "5x\r"  // 5: below 40, beeps
      "100\r"
      "2"
      "abc\r"  // 0: serial
      "1"
      "99999\r"  // refused, no overflow
      "\r"       // left as it was
      "7"        // no such parameter
      "x"
      "6"
      "1\r"
      "4"
      "27\r"
      "P");
  print_parameter_screen(stage, params);
  // Comparing the whole struct also shows that the unit, refused once and then left with Return,
  // and the skip-line setting, never chosen, did not change.
  EXPECT_EQ(params, (PrintParams{1, 0, 100, 27, 0, 1}));
  // The beeps come from "5x" and "99999" at the value prompt, and from "7" and "x" at the number
  // prompt.
  EXPECT_EQ(h.console.beeps, 4);
  // Offset 64 is column 65, where the bracket stands after 57 columns of text and dots. Row 13
  // holds the third parameter.
  EXPECT_EQ(row(13).substr(64, 5), "[100]");
}

TEST_F(PrintParamScreen, AsksForTheNewValueAfterTheNumber) {
  // With only the number typed, the script ends while the new value is awaited, which leaves that
  // prompt on the screen.
  h.console.type("4");
  EXPECT_THROW(print_parameter_screen(stage, params), fake::ScriptEnded);
  EXPECT_EQ(row(20).substr(2, 67),
            "{B1.060} Enter New Value For <4> or Press 'Return' to Leave As-Is -");
  EXPECT_EQ(row(21), std::string(80, ' '));
  // The prompt is 67 characters long and starts in column 3, so the entry begins in column 70.
  EXPECT_EQ(h.console.waits.back().col, 70);
}

}  // namespace
}  // namespace gt
