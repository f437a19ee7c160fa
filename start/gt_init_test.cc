/*
 * Plays typed keys into the entry program on a headless platform and checks the screen,
 * MONITOR.SYS, the clock, the beeps and the program started. Yes/no questions take a single key
 * and entries end with a return, so "y\r\ry" means proceed, keep the date, keep the time, confirm.
 * Esc goes in through type_ahead, because the program looks for it once before its first question.
 * The last test checks the two number conversions by themselves.
 */
#include "start/gt_init.h"

#include <gtest/gtest.h>

#include "platform/basic_error.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

class GtInit : public ::testing::Test {
 protected:
  // With GT-BOOT available the final launch succeeds; a test for its absence clears the list.
  GtInit() { h.launcher.available = {"GT-BOOT"}; }
  std::string row(int r) { return h.screen().row_text(r); }
  int colour(int r, int c) { return h.screen().at(r, c).attr & 15; }
  fake::RunResult run() { return h.run(run_gt_init); }

  fake::HeadlessPlatform h;
};

TEST_F(GtInit, PlainStartWritesDefaultsAndHandsOverToTheBanner) {
  h.console.type("y\r\ry");
  fake::RunResult r = run();
  EXPECT_EQ(r.started, "GT-BOOT");
  EXPECT_EQ(h.file("MONITOR.SYS"), " 0 , 0 \r\n");
  EXPECT_EQ(h.screen().at(1, 1).ch, 201);
  EXPECT_EQ(colour(1, 1), 9);
  EXPECT_EQ(row(2).substr(33, 15), "Vardellion (TM)");
  EXPECT_EQ(row(7).substr(59, 2), "TM");
  EXPECT_EQ(row(8).substr(0, 59), "You Have Entered The Table Data-Entry System of Vardellion.");
  EXPECT_EQ(colour(8, 1), 10);
  EXPECT_EQ(colour(8, 49), 15);
  EXPECT_EQ(row(10).substr(0, 51), "{B0.040} Do You Wish to Proceed With This System ?Y");
  EXPECT_EQ(colour(10, 1), 14);
  // The empty entry shows the clock's own date right behind the prompt, in the clock's own form.
  EXPECT_EQ(row(12).substr(0, 57), "{B0.050} Please Enter Today's Date (MM/DD/YY) -12-22-2026");
  EXPECT_EQ(row(14).substr(0, 55), "{B0.060} Please Enter Current Time (HH:MM:SS) -10:30:00");
  EXPECT_EQ(colour(12, 1), 11);
  EXPECT_EQ(row(16).substr(0, 35), "Was Everything Entered Correctly ?Y");
  EXPECT_EQ(row(20).substr(32, 13), "[Please Wait]");
  EXPECT_EQ(colour(20, 33), 12);
  EXPECT_FALSE(h.screen().cursor_visible());
}

TEST_F(GtInit, EscAtStartOpensTheSetUpDialogue) {
  h.console.type_ahead("\x1b");
  h.console.type(
      "y"
      "y"
      "&hb800\r");
  // The first y confirms the segment, and the rest is the plain start.
  h.console.type(
      "y"
      "y"
      "\r\r"
      "y");
  EXPECT_EQ(run().started, "GT-BOOT");
  // basic_val knows "&H" in upper case only, so 47104 also shows that the typed letters arrive as
  // capitals.
  EXPECT_EQ(h.file("MONITOR.SYS"), "-1 , 47104 \r\n");
  EXPECT_EQ(colour(1, 1), 10);  // forced monochrome: frame colour 10
  EXPECT_EQ(h.console.waits.back().stop, 14);
}

TEST_F(GtInit, SegmentDialogueScreen) {
  h.console.type_ahead("\x1b");
  h.console.type(
      "n"
      "y"
      "&HB000\r");  // stops at the confirmation
  // The keys run out at the confirmation, which leaves the dialogue's screen standing for the
  // checks below.
  EXPECT_THROW(run(), fake::ScriptEnded);
  EXPECT_EQ(row(1).substr(0, 23), "Vardellion Rev 1.2 (A).");
  EXPECT_EQ(row(3).substr(0, 58), "{B0.020} Do You Wish to Set An Alternate Screen Segment ?Y");
  EXPECT_EQ(row(5).substr(0, 53), "{B0.030} Enter Alternate Screen Segment (Hex) -&HB000");
  EXPECT_EQ(row(7).substr(0, 55), "Alternate Screen Segment is: &HB000 ... Decimal: 45056 ");
  EXPECT_EQ(row(9).substr(0, 29), "Is This Information Correct ?");
  EXPECT_EQ(colour(9, 1), 11);
  EXPECT_EQ(colour(5, 1), 15);
}

TEST_F(GtInit, DialogueRepeatsOnOtherKeysAndNGoesBack) {
  h.console.type_ahead("\x1b");
  h.console.type(
      "x"
      "n");  // x repeats {B0.010} with its beep
  h.console.type(
      "q"
      "y"
      "&HB800\r"
      "n");             // q beeps; N at the check asks again
  h.console.type("n");  // no alternate segment after all
  h.console.type("y\r\ry");
  EXPECT_EQ(run().started, "GT-BOOT");
  // The segment rejected at the check is not kept: a new round starts from 0.
  EXPECT_EQ(h.file("MONITOR.SYS"), " 0 , 0 \r\n");
  EXPECT_EQ(h.console.beeps, 3);  // {B0.010} twice (each time it is shown), then the q
}

// B800 without "&H" reads as 0, becomes 65536 and overflows in basic_hex. The file keeps its -1
// although the dialogue had already been answered with n.
TEST_F(GtInit, HexWithoutPrefixEndsTheProgramBeforeRewriting) {
  h.put_file("MONITOR.SYS", "-1 , 0 \r\n");
  h.console.type_ahead("\x1b");
  h.console.type(
      "n"
      "y"
      "B800\r");
  fake::RunResult r = run();
  EXPECT_EQ(r.started, "");
  EXPECT_EQ(h.file("MONITOR.SYS"), "-1 , 0 \r\n");
  EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(GtInit, MissingOrDamagedConfigurationIsRewrittenWithDefaults) {
  // "-1" alone lacks the second number, and the whole file falls back to defaults without keeping
  // the -1.
  for (const char* bad : {"garbage", "\xff\x00\x13", "-1"}) {
    h.put_file("MONITOR.SYS", std::string(bad));
    h.console.type("y\r\ry");
    EXPECT_EQ(run().started, "GT-BOOT");
    EXPECT_EQ(h.file("MONITOR.SYS"), " 0 , 0 \r\n") << bad;
  }
  h.put_file("MONITOR.SYS", "-1 , 47104 \r\n");  // kept as it is without Esc
  h.console.type("y\r\ry");
  run();
  EXPECT_EQ(h.file("MONITOR.SYS"), "-1 , 47104 \r\n");
}

// Month 13, February 30 and hour 25 are refused with one beep each, which makes the three. The
// year 99 is taken as 1999, and 7:5 is filled up to 07:05:00.
TEST_F(GtInit, RejectedDatesAndTimesAreAskedAgain) {
  h.console.type(
      "y"
      "13/01/26\r"
      "02/30/26\r"
      "12/25/99\r");
  h.console.type(
      "25:00\r"
      "7:5\r"
      "y");
  EXPECT_EQ(run().started, "GT-BOOT");
  EXPECT_EQ(h.console.beeps, 3);
  EXPECT_EQ(h.clock.date(), "12-25-1999");
  EXPECT_EQ(h.clock.time(), "07:05:00");
}

TEST_F(GtInit, NoAtTheConfirmationRedrawsTheWelcome) {
  h.console.type(
      "y\r\rn"
      "y01-02-03\r\ry");
  EXPECT_EQ(run().started, "GT-BOOT");
  EXPECT_EQ(h.clock.date(), "01-02-2003");
  // A typed entry stays on the screen as typed, while the clock holds the full 01-02-2003.
  EXPECT_EQ(row(12).substr(0, 55), "{B0.050} Please Enter Today's Date (MM/DD/YY) -01-02-03");
}

TEST_F(GtInit, DecliningEndsWithAClearScreen) {
  // The x is refused with a beep and the n declines, which counts as a normal end with status 0.
  h.console.type("xn");
  fake::RunResult r = run();
  EXPECT_EQ(r.started, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(row(10), std::string(80, ' '));
}

TEST_F(GtInit, ACommaInAnEntryOnlyBeeps) {
  // Both commas are dropped with a beep, so the entry that reaches the clock is 12/25/99.
  h.console.type("y12/25,/99,\r\ry");
  EXPECT_EQ(run().started, "GT-BOOT");
  EXPECT_EQ(h.console.beeps, 2);
  EXPECT_EQ(h.clock.date(), "12-25-1999");
}

TEST_F(GtInit, AMissingBannerProgramEndsQuietly) {
  h.launcher.available.clear();
  h.console.type("y\r\ry");
  fake::RunResult r = run();
  EXPECT_EQ(r.started, "");
  // A failed launch is an error and gives status 1, unlike declining, though both leave a blank
  // screen.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(row(20), std::string(80, ' '));
}

TEST(BasicVal, HexDecimalAndNothing) {
  struct {
    const char* text;
    // Negative results come from hex values above 7FFF; text without a leading number gives 0, and
    // trailing letters end the number.
    double value;
  } cases[] = {{"&HB800", -18432}, {"&HB000", -20480}, {"&H7FFF", 32767}, {"&H", 0},
               {"-18432", -18432}, {"12AB", 12},       {"B800", 0},       {"", 0},
               {" 1.5E2X", 150},   {"-.5", -0.5}};
  for (const auto& c : cases) EXPECT_EQ(basic_val(c.text), c.value) << c.text;
  EXPECT_THROW(basic_val("&H10000"), BasicError);
  EXPECT_EQ(basic_hex(47104), "B800");
  EXPECT_EQ(basic_hex(-1), "FFFF");
  EXPECT_THROW(basic_hex(65536), BasicError);
}

}  // namespace
}  // namespace gt
