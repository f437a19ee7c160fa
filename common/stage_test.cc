/*
 * Runs a Stage against the headless platform, with keys scripted in advance and the screen, beeps
 * and files read back afterwards. A script that runs out while a reader waits throws ScriptEnded,
 * which lets a test look at a screen the handler would otherwise clear.
 */
#include "common/stage.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

// Each test gets a fresh platform and stage; h is declared first because stage is built from it.
class StageTest : public ::testing::Test {
 protected:
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  std::string row(int r) { return h.screen().row_text(r); }
};

// Codes above 95 drop by 32, so "{" turns into "[", while Return and capitals pass unchanged. The
// extended key comes back as 0.
TEST_F(StageTest, SingleKeyUpperCasesAndHidesTheCursor) {
  struct {
    std::string key;
    char expect;
  } cases[] = {{"y", 'Y'}, {"n", 'N'}, {"{", '['}, {"Y", 'Y'}, {"\r", 13}, {key::extended(72), 0}};
  for (const auto& c : cases) {
    h.console.key(c.key);
    h.screen().locate(5, 10);
    EXPECT_EQ(stage.single_key(), c.expect);
    EXPECT_FALSE(h.screen().cursor_visible());
    EXPECT_EQ(h.screen().col(), 10);
  }
}

// The N sits in the type-ahead buffer and is flushed; the scripted Y is still delivered after the
// flush.
TEST_F(StageTest, SingleKeyEmptiesTheTypeAheadFirst) {
  h.console.type_ahead("N");
  h.console.type("Y");
  EXPECT_EQ(stage.single_key(), 'Y');
}

// The console records the cursor at each wait, one for the single key and one for the Return that
// ends the entry.
TEST_F(StageTest, ReadersShowTheBlockCursorWhileTheyWait) {
  stage.display.cursor_stop = 14;
  h.screen().locate(7, 30);
  h.console.type("Y");
  stage.single_key();
  h.console.type("\r");
  stage.entry();
  ASSERT_EQ(h.console.waits.size(), 2u);
  for (const auto& w : h.console.waits) {
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.start, 0);
    EXPECT_EQ(w.stop, 14);
  }
  EXPECT_EQ(h.console.waits[0].col, 30);
  EXPECT_EQ(h.screen().at(7, 30).ch, ' ');
}

// With both refusals on, the colon, comma and quote beep, and b and x remain. With both off, quote
// and colon are accepted.
TEST_F(StageTest, EntryRefusesCommaQuoteAndColonAsAsked) {
  h.screen().locate(9, 1);
  h.console.type("b:,\"x\r");
  EXPECT_EQ(stage.entry({true, true}), "BX");
  EXPECT_EQ(h.console.beeps, 3);
  h.console.type("b:\"\r");
  EXPECT_EQ(stage.entry({false, false}), "B:\"");
}

// Three backspaces empty "abc" and the fourth beeps; then y is removed from "xy" and z takes its
// place.
TEST_F(StageTest, EntryBackspaceRewritesTheEntry) {
  h.screen().locate(9, 20);
  h.console.type("abc\b\b\b\bxy\bz\r");
  EXPECT_EQ(stage.entry(), "XZ");
  EXPECT_EQ(h.console.beeps, 1);  // the fourth backspace met an empty entry
  // The blanks after Z show that the longer first entry left nothing behind.
  EXPECT_EQ(row(9).substr(19, 4), "XZ  ");
}

// From column 70, nine characters reach column 78. A, B, the Left key and Tab are then refused,
// which makes the four beeps.
TEST_F(StageTest, EntryStopsAtColumn79AndRefusesControlKeys) {
  h.screen().locate(3, 70);
  h.console.type("123456789AB");
  h.console.press(key::kLeft);
  h.console.type("\t\r");
  EXPECT_EQ(stage.entry(), "123456789");
  EXPECT_EQ(h.console.beeps, 4);
  EXPECT_EQ(row(3).substr(69, 10), "123456789 ");
}

TEST_F(StageTest, FatalErrorShowsTheModuleAndEndsAfterP) {
  h.console.type("xp");
  EXPECT_THROW(stage.attempt(10, []() -> int { throw BasicError(53); }), StageEnd);
  EXPECT_EQ(h.console.beeps, 2);            // the error, then the refused x
  EXPECT_EQ(row(1), std::string(80, ' '));  // cleared at the end
}

TEST_F(StageTest, FatalErrorScreenTexts) {
  // No P in the script: the screen is read while the handler waits.
  EXPECT_THROW(stage.common_handler(BasicError(6), 12345), fake::ScriptEnded);
  EXPECT_EQ(row(2).substr(33, 15), "Vardellion (TM)");
  EXPECT_EQ(row(8).substr(30, 15), "( Fatal Error )");
  EXPECT_EQ(row(11).substr(0, 48), "*** Error .... Module: GT-PASS0 [01TB:006:12345]");
  EXPECT_EQ(row(13).substr(0, 59), "*** Module GT-PASS0 Fatal Error # 006 At Line Number: 12345");
  EXPECT_EQ(row(15).substr(0, 26), "*** Press 'P' to Proceed -");
  EXPECT_EQ(h.screen().at(15, 1).attr & 15, 12);
  EXPECT_EQ(h.screen().at(8, 31).attr & 15, 14);
  EXPECT_EQ(h.screen().at(11, 1).attr & 15, 10);
  EXPECT_EQ(h.screen().at(1, 1).ch, 201);
  EXPECT_EQ(h.screen().at(1, 1).attr & 15, 9);
}

// The armed fault fails one write with error 71. The x beeps, Return lets the step run again, and
// the second write succeeds.
TEST_F(StageTest, DiskFaultIsRetriedAfterReturn) {
  h.faults.arm(FileOp::kWrite, 71, 1, "DRIVER.TBL");
  h.console.type("x\r");
  stage.attempt(120, [&] { h.drives.write("DRIVER.TBL", "data"); });
  EXPECT_EQ(h.file("DRIVER.TBL"), "data");
  EXPECT_EQ(row(8).substr(27, 21), "( Conditional Abort )");
  EXPECT_EQ(row(11).substr(0, 48), "*** Error .... Module: GT-PASS0 [01TB:071:00120]");
  EXPECT_EQ(row(13).substr(0, 46), "*** Input/Output Error .... System Status: 071");
  EXPECT_EQ(row(15).substr(0, 76),
            "*** Disk Drive Fault ...... Make Sure Drive Door is Closed, Press 'Return' -");
  EXPECT_EQ(h.console.beeps, 2);
  EXPECT_FALSE(h.screen().cursor_visible());
}

// Three dots instead of four shorten the error text, so the bracket closes at column 46.
TEST_F(StageTest, RestartingModuleStartsItselfAfterADiskFault) {
  ModuleInfo m = ModuleInfo::stage("GT-LIST", "04", "...");
  m.restart_after_disk_fault = "GT-LIST.BIN";
  Stage restarting(h.platform, m);
  h.launcher.available = {"GT-LIST.BIN"};
  h.console.type("\r");
  try {
    restarting.attempt(7, [] { throw BasicError(72); });
    FAIL();
  } catch (const fake::ProgramStarted& s) {
    EXPECT_EQ(s.name, "GT-LIST.BIN");
  }
  EXPECT_EQ(row(11).substr(0, 46), "*** Error ... Module: GT-LIST [04TB:072:00007]");
}

// Error 27 on the first try stops at case 1. Error 24 on the second passes case 1 and is taken by
// case 2, which gives 1, 1, 2; the third try returns 42.
TEST_F(StageTest, OwnCasesComeFirstInOrder) {
  std::vector<int> seen;
  stage.add_case([&](const BasicError& e, int) {
    seen.push_back(1);
    return e.code() == 27;
  });
  stage.add_case([&](const BasicError&, int) {
    seen.push_back(2);
    return true;
  });
  int tries = 0;
  int result = stage.attempt(5, [&] {
    if (++tries < 3) throw BasicError(tries == 1 ? 27 : 24);
    return 42;
  });
  EXPECT_EQ(result, 42);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(StageTest, ClearToBottomKeepsColoursAndRow25) {
  h.screen().color(14, 1);
  for (int r = 20; r <= 25; ++r) {
    h.screen().locate(r, 1);
    h.screen().print("XXXX");
  }
  h.screen().locate(22, 3);
  stage.clear_to_bottom();
  EXPECT_EQ(h.screen().at(21, 1).ch, 'X');
  // Cleared cells hold character 0, not a blank, and keep their attribute.
  EXPECT_EQ(h.screen().at(22, 1).ch, 0);
  EXPECT_EQ(h.screen().at(24, 4).ch, 0);
  EXPECT_EQ(h.screen().at(24, 4).attr, make_attr(14, 1));
  EXPECT_EQ(h.screen().at(25, 1).ch, 'X');
  EXPECT_EQ(h.screen().row(), 22);
  EXPECT_EQ(h.screen().col(), 3);
  EXPECT_TRUE(h.screen().cursor_visible());
}

TEST_F(StageTest, InputErrorClearsTheBottomAndShowsTheMessage) {
  h.screen().locate(22, 1);
  h.screen().print("old");
  stage.input_error("Line Too Long.", 20);
  EXPECT_EQ(h.screen().at(22, 1).ch, 0);
  EXPECT_EQ(row(23).substr(19, 14), "Line Too Long.");
  EXPECT_EQ(h.screen().at(23, 20).attr & 15, 11);
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_FALSE(h.screen().cursor_visible());
}

}  // namespace
}  // namespace gt
