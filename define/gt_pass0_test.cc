// GT-PASS0 headless from the banner to the hand-over, with the hand-off
// files checked against bytes worked out by hand.
#include "define/gt_pass0.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

namespace fs = std::filesystem;

// The road of one table, key by key.
const std::string kBanner = "P";
const std::string kNewTable = "N";
// The first Return accepts whatever drive is offered, so the drive is B: only while that is the
// default.
const std::string kDriveB = "\rY\r";  // B: kept, confirmed, ready
const std::string kPrintParams = "P";
const std::string kToDesigner = kBanner + kNewTable + kDriveB + kPrintParams;
const std::string kStockScreen =
    "STOCK CONTROL\r"
    "1\rPART NUMBER >######\r"
    "2\rDESCRIPTION ?XXXXXXXXXXXXXXXXXXXX\r"
    "3\rPRICE ?####.##\r";
// P, the name, no listing, no devices, relational without dates, Normal,
// confirmed.
const std::string kStockOptions = "P\rSTOCK\rNNYNNY";
const std::string kNoStatistics = "N";

// Used for the 15 unused lines in TB-VAR.TRN; zero or fewer repeats give an empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// DRIVER.TBL with the defaults: six numbers, each with its sign blank and
// trailing blank, then the drive.
const std::string kDefaultDriver = " 1 , 1 , 80 , 0 , 0 , 0 \r\nB:\r\n";

// B:STOCK.TSC: name, heading, heading colour and border colour, then label
// and colour, text, for the 18 lines (4 to I never entered: colour 0).
const std::string kStockTsc =
    "STOCK\r\n"
    "STOCK CONTROL\r\n"
    " 15 , 0 \r\n"
    "1, 15 \r\nPART NUMBER >######\r\n"
    "2, 15 \r\nDESCRIPTION ?XXXXXXXXXXXXXXXXXXXX\r\n"
    "3, 15 \r\nPRICE ?####.##\r\n"
    "4, 0 \r\n\r\n5, 0 \r\n\r\n6, 0 \r\n\r\n7, 0 \r\n\r\n8, 0 \r\n\r\n9, 0 \r\n\r\n"
    "A, 0 \r\n\r\nB, 0 \r\n\r\nC, 0 \r\n\r\nD, 0 \r\n\r\nE, 0 \r\n\r\nF, 0 \r\n\r\n"
    "G, 0 \r\n\r\nH, 0 \r\n\r\nI, 0 \r\n\r\n";

// B:TB-VAR.TRN: the key ###### is 6 wide and numeric (type 0, 5000 rows),
// the record 6 + 20 + 7 = 33 bytes, the heading of 13 characters starts in
// column (80 - 13) / 2 = 33.5, rounded up to 34.
const std::string kStockVars =
    "STOCK\r\n"  // 1 name
    " 6 \r\n"    // 2 key width
    " 0 \r\n"    // 3 key type
    " 33 \r\n"   // 4 record width
    " 15 \r\n"   // 5 heading colour
    "STOCK CONTROL\r\n"
    " 0 \r\n"      // 7 border colour
    "STOCK\r\n"    // 8 data-file name
    " 0 \r\n"      // 9 list flag
    " 5000 \r\n"   // 10 maximum records
    " 0 \r\n"      // 11 devices flag
    "-1 \r\n"      // 12 relational
    " 0 \r\n"      // 13 large model
    " 0 , 0 \r\n"  // 14 date search, European dates
    " 15 \r\nPART NUMBER >######\r\n"
    " 15 \r\nDESCRIPTION ?XXXXXXXXXXXXXXXXXXXX\r\n"
    " 15 \r\nPRICE ?####.##\r\n" +
    repeat(" 0 \r\n\r\n", 15) +
    " 3 \r\n"   // 51 field count
    " 34 \r\n"  // 52 heading column
    " 15 ,PART NUMBER,######\r\n"
    " 15 ,DESCRIPTION,XXXXXXXXXXXXXXXXXXXX\r\n"
    " 15 ,PRICE,####.##\r\n";

// Gives each test its own headless machine. A test may run the stage several times on it: files
// and the count of beeps carry over from run to run, while the stage itself starts again at the
// banner.
class Pass0 : public ::testing::Test {
 protected:
  Pass0() {
    // Without this file the stage ends before the banner, so it is part of every test's setup.
    h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
    // The programs that can be started: the first generation pass, and the stage itself for the
    // restart at the line number question.
    h.launcher.available = {"GT-PASS1.BIN", "GT-PASS0"};
  }
  // For scripts that bring the stage to an end. The keys are added to those already typed, which
  // lets a test queue function keys first.
  fake::RunResult run(const std::string& keys) {
    h.console.type(keys);
    return h.run(run_gt_pass0);
  }
  /// Runs until the script is used up; the screen is then where it waits.
  void run_until_script_ends(const std::string& keys) {
    h.console.type(keys);
    // Running out of keys is the expected end here. A stage that finished by itself would fail the
    // check, so the script must stop short of the hand-over.
    EXPECT_THROW(h.run(run_gt_pass0), fake::ScriptEnded);
  }
  // Trailing blanks are cut off. On a blank row find_last_not_of gives npos, and npos + 1 wraps to
  // 0, so the result is an empty string.
  std::string row(int r) {
    std::string s = h.screen().row_text(r);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // The low four bits of the attribute are the foreground colour.
  int fg(int r, int c) { return h.screen().at(r, c).attr & 15; }

  fake::HeadlessPlatform h;
};

TEST_F(Pass0, TheRoadFromTheBannerToTheHandOver) {
  fake::RunResult r = run(kToDesigner + kStockScreen + kStockOptions + kNoStatistics);
  EXPECT_EQ(r.started, "GT-PASS1.BIN");
  EXPECT_EQ(h.file("DRIVER.TBL"), kDefaultDriver);
  EXPECT_EQ(h.file("STOCK.TSC"), kStockTsc);
  EXPECT_EQ(h.file("TB-VAR.TRN"), kStockVars);
  // No beep and no key left over together show that every key of the script was taken by the
  // question it was meant for.
  EXPECT_EQ(h.console.beeps, 0);
  EXPECT_TRUE(h.console.script_done());
  // The progress display stays for the generation passes.
  EXPECT_EQ(row(21),
            "Defining Program Data-Structure." + std::string(28, ' ') + "Line Number: [00010]");
  EXPECT_EQ(fg(21, 1), 14);
  EXPECT_EQ(fg(21, 61), 10);
  EXPECT_EQ(row(22), "");
  EXPECT_EQ(row(23), "");
  // The name has 5 characters, so the text starts in column (60 - 5) / 2 = 27, after 26 blanks.
  EXPECT_EQ(row(24), std::string(26, ' ') + "** Generating \"STOCK\" **");
  EXPECT_EQ(fg(24, 27), 11);
  EXPECT_FALSE(h.screen().cursor_visible());
  // The hidden cursor must wait at the start of row 22, where generate() put it before the files
  // were written.
  EXPECT_EQ(h.screen().row(), 22);
  EXPECT_EQ(h.screen().col(), 1);
  // The designed screen is still above it.
  EXPECT_EQ(row(2), "1PART NUMBER >######" + std::string(59, ' ') + "1");
  // row() counts from 0 and the screen from 1, so index 33 is column 34, the heading column worked
  // out for TB-VAR.TRN.
  EXPECT_EQ(row(1).substr(33, 13), "STOCK CONTROL");
}

TEST_F(Pass0, BannerAndTheFirstQuestions) {
  run_until_script_ends("");
  EXPECT_EQ(row(2).substr(33, 15), "Vardellion (TM)");
  EXPECT_EQ(row(7), "An Vardellion Facility For The 8086/8088 & 80186/80286 Microprocessors.");
  EXPECT_EQ(row(9), "Subsystem: Table Applications Development.");
  EXPECT_EQ(row(10), "Level 2 [128K] (80 col).");
  EXPECT_EQ(row(11), "Current Revision: 1.2 (A).");
  EXPECT_EQ(row(12), "Release Date: 04/15/85.");
  EXPECT_EQ(row(15), "Press 'P' to Proceed -");
  EXPECT_EQ(fg(7, 1), 14);
  EXPECT_EQ(fg(1, 1), 9);

  // The wrong key x costs one beep and leaves the banner waiting; P then goes on.
  run_until_script_ends("xP");
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(row(7), "{B1.010} Are You Updating an Existing Table Screen ?");

  run_until_script_ends("PN");
  EXPECT_EQ(row(8), "{B1.040} Define Application Development Drive (Default B:) -");
  // Typing nothing accepts the default, which is then written out after the question.
  run_until_script_ends("PN\r");
  EXPECT_EQ(row(8), "{B1.040} Define Application Development Drive (Default B:) -B:");
  EXPECT_EQ(row(10), "Is This Information Correct ?");
  EXPECT_EQ(fg(10, 1), 11);
  run_until_script_ends("PN\rY");
  EXPECT_EQ(row(12), "Make Sure an Application Development Disk is Available For Use on B:");
  EXPECT_EQ(fg(12, 1), 10);
  EXPECT_EQ(row(13), "");
  EXPECT_EQ(row(14), "Press 'Return' When Ready or Press 'R' to Re-Enter -");
}

TEST_F(Pass0, DriveEntriesTakeTheirFirstLetter) {
  // "b:x" is too long and "f" lies outside A to E, which makes the two beeps. "bx" has two
  // characters and starts with B, so it is taken and shown as "B:".
  run_until_script_ends(kBanner + kNewTable + "b:x\rf\rbx\r");
  EXPECT_EQ(h.console.beeps, 2);
  EXPECT_EQ(row(8), "{B1.040} Define Application Development Drive (Default B:) -B:");
  // N at the confirmation and R at the disk prompt ask again, with the
  // drive last entered as the default.
  run_until_script_ends(kBanner + kNewTable + "c\rNa:\rYRd:\r");
  EXPECT_EQ(row(8), "{B1.040} Define Application Development Drive (Default A:) -D:");
}

TEST_F(Pass0, WithoutMonitorSysTheStageEndsWithAFatalError) {
  fs::remove(fs::path(h.dir()) / "MONITOR.SYS");
  // The monitor file is read before the banner, so both keys answer the error screen and neither
  // reaches the question about proceeding.
  fake::RunResult r = run("xP");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.started, "");
  EXPECT_EQ(h.console.beeps, 2);
  EXPECT_EQ(row(1), "");  // cleared when the stage ended
}

TEST_F(Pass0, DriverTableIsReadShownAndWrittenBack) {
  h.put_file("DRIVER.TBL", " 2 , 0 , 132 , 27 , 1 , 1 \r\nC:\r\n");
  // This run stops before the generation, so DRIVER.TBL is unchanged when the next run reads it.
  run_until_script_ends(kBanner + kNewTable + kDriveB);
  EXPECT_EQ(row(11).substr(64), "[2]");
  EXPECT_EQ(row(13).substr(64), "[132]");
  EXPECT_EQ(row(14).substr(64), "[27]");
  EXPECT_EQ(row(16).substr(64), "[1]");
  // "3100" chooses parameter 3 and gives it the value 100, so only the third number changes, from
  // 132 to 100. The Return in kDriveB accepts C:, the drive from the file.
  fake::RunResult r = run(kBanner + kNewTable + kDriveB + "3100\r" + kPrintParams + kStockScreen +
                          kStockOptions + kNoStatistics);
  EXPECT_EQ(r.started, "GT-PASS1.BIN");
  EXPECT_EQ(h.file("DRIVER.TBL"), " 2 , 0 , 100 , 27 , 1 , 1 \r\nC:\r\n");
}

TEST_F(Pass0, AMissingOrDamagedDriverTableGivesTheDefaults) {
  // An empty file, one without numbers, and one of the right form whose first number, 9, is not
  // accepted. Each run writes DRIVER.TBL again, so the bytes are put back every time round.
  for (const char* bytes : {"", "garbage\r\n", " 9 , 1 , 80 , 0 , 0 , 0 \r\nB:\r\n"}) {
    h.put_file("DRIVER.TBL", bytes);
    EXPECT_EQ(run(kToDesigner + kStockScreen + kStockOptions + kNoStatistics).started,
              "GT-PASS1.BIN");
    EXPECT_EQ(h.file("DRIVER.TBL"), kDefaultDriver) << bytes;
  }
}

TEST_F(Pass0, UpdatingASavedScreenGivesItBackUnchanged) {
  // Design with colours: line 2 and 3 in colour 9, the border at 2.
  const std::string f1 = key::function_key(1), f2 = key::function_key(2);
  h.console.type(kToDesigner + "STOCK CONTROL\r1\rPART NUMBER >######\r2\r");
  h.console.key(f1);
  h.console.type("DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX\r3\rPRICE ?####.##");
  h.console.key(f2);
  h.console.key(f2);
  ASSERT_EQ(run("\r" + kStockOptions + kNoStatistics).started, "GT-PASS1.BIN");
  // Both files are kept aside because the second generation below writes them again under the same
  // names.
  const std::string tsc = h.file("STOCK.TSC"), vars = h.file("TB-VAR.TRN");
  EXPECT_NE(tsc.find("2, 9 \r\nDESCRIPTION"), std::string::npos);
  EXPECT_NE(tsc.find(" 15 , 2 \r\n"), std::string::npos);

  // Loaded back, the designer shows what was saved.
  const std::string update = kBanner + "Y" + "stock\r" + "\r" + "\r" + kDriveB + kPrintParams;
  // Stops at the heading question, after the designer has drawn the loaded screen but before a key
  // could change it.
  run_until_script_ends(update);
  EXPECT_EQ(row(22), "{B1.070} Enter Screen Heading (60 Characters Maximum)");
  EXPECT_EQ(row(1).substr(33, 13), "STOCK CONTROL");
  EXPECT_EQ(h.screen().at(1, 34).attr, make_attr(15, 1));
  EXPECT_EQ(row(3).substr(0, 34), "2DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(fg(3, 2), 9);
  EXPECT_EQ(fg(2, 2), 15);
  EXPECT_EQ(h.screen().border(), 2);

  // Kept as it is, it is written again byte for byte; the name is the default.
  ASSERT_EQ(run(update + "\rP\r\rNNYNNY" + kNoStatistics).started, "GT-PASS1.BIN");
  // In that script the first Return keeps the loaded heading, P leaves the line number question
  // and the next Return takes STOCK as the name. Nothing is typed anew, so any difference would
  // come from loading or saving.
  EXPECT_EQ(h.file("STOCK.TSC"), tsc);
  EXPECT_EQ(h.file("TB-VAR.TRN"), vars);
}

TEST_F(Pass0, TheUpdateScreens) {
  h.put_file("STOCK.TSC", kStockTsc);
  // The name is typed in small letters and the drive without its colon; the rows below show both
  // in their final form, STOCK and "B:".
  run_until_script_ends(kBanner + "Y" + "stock\r" + "b\r");
  EXPECT_EQ(row(9), "{B1.020} Enter Existing Table Program Name -STOCK");
  EXPECT_EQ(row(11), "{B1.030} Define Drive For Existing Program (Default B:) -B:");
  EXPECT_EQ(row(13), "Make Sure Program Called \"STOCK\" Is Available For Use on Drive B:");
  EXPECT_EQ(fg(13, 1), 10);
  EXPECT_EQ(row(15), "Press 'Return' When Ready or Press 'R' to Re-Enter -");
  // R asks {B1.010} again; Return loads.
  run_until_script_ends(kBanner + "Y" + "stock\r" + "\r" + "xR");
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(row(7), "{B1.010} Are You Updating an Existing Table Screen ?");
  EXPECT_EQ(row(9), "");
}

TEST_F(Pass0, AMissingTableScreenAsksTheFirstQuestionAgain) {
  // The two Returns after the name accept the default drive and confirm that the disk is ready;
  // only then is the file looked for.
  run_until_script_ends(kBanner + "Y" + "NOSUCH\r" + "\r" + "\r");
  EXPECT_EQ(h.console.pauses, 1);  // "** Program Not Found **" held a moment
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(row(7), "{B1.010} Are You Updating an Existing Table Screen ?");
  EXPECT_EQ(row(20), "");
  h.put_file("BAD.TSC", "BAD\r\nHEADING\r\n 15 , 0 \r\n1, 15 \r\n");
  EXPECT_EQ(run(kBanner + "Y" + "BAD\r\r\r" + kNewTable + kDriveB + kPrintParams + kStockScreen +
                kStockOptions + kNoStatistics)
                .started,
            "GT-PASS1.BIN");
  // The new table must come out as if nothing had been loaded: neither the name BAD nor its
  // heading may be left in the definition.
  EXPECT_EQ(h.file("STOCK.TSC"), kStockTsc);
}

TEST_F(Pass0, NamesAtTheFirstQuestionsMustBeShortDosNames) {
  // The first two names fail on length, seven characters and none; the other three are short
  // enough and are refused for a character that a name may not hold.
  for (const char* name : {"SEVENCH", "", "A*", "A.B", "A B"}) {
    // The count runs on over all the runs of this loop, so each name is measured against the count
    // before it.
    int beeps = h.console.beeps;
    run_until_script_ends(kBanner + "Y" + name + "\r");
    EXPECT_EQ(h.console.beeps, beeps + 1) << name;
    EXPECT_EQ(row(7), "{B1.010} Are You Updating an Existing Table Screen ?") << name;
    EXPECT_EQ(row(9), "") << name;
  }
}

// Uses a machine of its own with separate directories for the current drive, A and B, because a
// file written to the wrong drive would not show if all of them shared one directory.
TEST_F(Pass0, AnUpdateFromDriveAKeepsItsFilesOnA) {
  fake::TempDir root;
  const fs::path base = root.path();
  for (const char* d : {"cur", "a", "b"}) fs::create_directory(base / d);
  DriveMap map = DriveMap::all_on((base / "cur").string());
  // Entry 0 stands for drive A and entry 1 for drive B; the others stay on the current directory.
  map.dirs[0] = (base / "a").string();
  map.dirs[1] = (base / "b").string();
  fake::HeadlessPlatform hp(map);
  hp.launcher.available = {"GT-PASS1.BIN"};
  std::ofstream(base / "cur" / "MONITOR.SYS") << " 0 , 0 \r\n";
  std::ofstream(base / "a" / "STOCK.TSC", std::ios::binary) << kStockTsc;
  // "A" is typed once, for the existing program. The Return at the development drive then accepts
  // A: as the default, which is what sends the new files there.
  hp.console.type(kBanner + "Y" + "STOCK\r" + "A\r" + "\r" + "\rY\r" + kPrintParams + "\r" +
                  "P\r\rNNYNNY" + kNoStatistics);
  ASSERT_EQ(hp.run(run_gt_pass0).started, "GT-PASS1.BIN");
  // Reads in binary mode so that the line ends are compared as they are on disk.
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  // DRIVER.TBL is named without a drive and so lands in the current directory, while the other two
  // files go to the development drive.
  EXPECT_EQ(bytes(base / "cur" / "DRIVER.TBL"), " 1 , 1 , 80 , 0 , 0 , 0 \r\nA:\r\n");
  EXPECT_EQ(bytes(base / "a" / "STOCK.TSC"), kStockTsc);
  EXPECT_EQ(bytes(base / "a" / "TB-VAR.TRN"), kStockVars);
  EXPECT_TRUE(fs::is_empty(base / "b"));
}

TEST_F(Pass0, RAtTheLineNumberQuestionStartsTheStageAfresh) {
  // The small r is taken as R. The stage is started again from the designer, before generate() has
  // run, so no hand-off file exists.
  fake::RunResult r = run(kToDesigner + "HEAD\r1\rA >#\rr\r");
  EXPECT_EQ(r.started, "GT-PASS0");
  EXPECT_FALSE(h.has_file("DRIVER.TBL"));
  EXPECT_FALSE(h.has_file("TB-VAR.TRN"));
}

TEST_F(Pass0, DiskCommandsFromTheNameQuestions) {
  // From {B1.020}: Q goes back to {B1.010}.
  run_until_script_ends(kBanner + "Y" + "!X\r" + "Q\r");
  EXPECT_EQ(row(7), "{B1.010} Are You Updating an Existing Table Screen ?");
  EXPECT_EQ(h.screen().border(), 0);
  // From {B1.090}: Q redraws the designer, which asks for the name again.
  run_until_script_ends(kToDesigner + kStockScreen + "P\r" + "!\r" + "Q\r");
  EXPECT_EQ(row(22), "{B1.090} Enter Table Program Name (6 Char Max) -");
  EXPECT_EQ(row(2), "1PART NUMBER >######" + std::string(59, ' ') + "1");
  EXPECT_EQ(row(21), "");
  EXPECT_EQ(row(25), "");
  // After Q the script goes on with the name at once, without another P. The lines designed before
  // the disk command are still there, and the variables file comes out the same.
  EXPECT_EQ(
      run(kToDesigner + kStockScreen + "P\r" + "!\r" + "Q\r" + "STOCK\rNNYNNY" + kNoStatistics)
          .started,
      "GT-PASS1.BIN");
  EXPECT_EQ(h.file("TB-VAR.TRN"), kStockVars);
}

// EXIT is thrown through the options and the designer loop up to run(), which returns 0. The files
// are written only in generate(), so none is found.
TEST_F(Pass0, ExitEndsTheStageWithoutHandingOver) {
  fake::RunResult r = run(kToDesigner + kStockScreen + "P\r" + "!\r" + "exit\r");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.started, "");
  EXPECT_FALSE(h.has_file("DRIVER.TBL"));
  EXPECT_FALSE(h.has_file("STOCK.TSC"));
}

TEST_F(Pass0, NAtTheConfirmationGoesBackToTheHeading) {
  // The last N refuses the confirmation. It sends the stage back to the design phase, with the
  // lines already entered still on the screen.
  run_until_script_ends(kToDesigner + kStockScreen + "P\rSTOCK\rNNYNNN");
  EXPECT_EQ(row(22), "{B1.070} Enter Screen Heading (60 Characters Maximum)");
  EXPECT_EQ(row(4), "3PRICE ?####.##" + std::string(64, ' ') + "3");
  // The Return keeps the heading. This time the third answer is N, not relational, and one
  // question fewer follows: five answers in place of six.
  EXPECT_EQ(run(kToDesigner + kStockScreen + "P\rSTOCK\rNNYNNN" + "\r" + "P\rSTOCK\rNNNNY" +
                kNoStatistics)
                .started,
            "GT-PASS1.BIN");
  std::string vars = h.file("TB-VAR.TRN");
  // The zeros after 5000 are the devices flag, the relational flag, which is -1 in the usual
  // script, and the large model; the date pair follows.
  EXPECT_NE(vars.find(" 5000 \r\n 0 \r\n 0 \r\n 0 \r\n 0 , 0 \r\n"), std::string::npos);
}

TEST_F(Pass0, StatisticsOnThePrinterThenTheGeneration) {
  // Y asks for the report and P sends it to the printer. The question then comes back, which is
  // why the script still needs its N.
  fake::RunResult r = run(kToDesigner + kStockScreen + kStockOptions + "Y" + "P" + kNoStatistics);
  EXPECT_EQ(r.started, "GT-PASS1.BIN");
  std::string printout = h.file("LPT1.PRN");
  EXPECT_NE(printout.find("Program Contains: 3 Active Field(s).\r\n"), std::string::npos);
  // The length leaves out the key: 20 + 7 = 27, where the record width in TB-VAR.TRN counts its 6
  // as well and gives 33.
  EXPECT_NE(printout.find("Data-File Physical Record Length =27 Byte(s).\r\n"), std::string::npos);
  EXPECT_EQ(h.file("TB-VAR.TRN"), kStockVars);
}

TEST_F(Pass0, TheStatisticsQuestionComesBackAfterTheReport) {
  run_until_script_ends(kToDesigner + kStockScreen + kStockOptions + "Y" + "P");
  EXPECT_EQ(row(22), "{B1.160} Do You Require Program Generation Statistics ?");
  EXPECT_EQ(row(2), "1PART NUMBER >######" + std::string(59, ' ') + "1");
  // A printer that is not there: back to the same question.
  h.faults.arm(FileOp::kDeviceOpen, err::kDeviceUnavailable, 1);
  // The device fault strikes once, when the printer is opened. The report is abandoned, and the
  // stage waits at {B1.160} as it does after a printed one.
  run_until_script_ends(kToDesigner + kStockScreen + kStockOptions + "Y" + "P" + "x");
  EXPECT_EQ(row(22), "{B1.160} Do You Require Program Generation Statistics ?");
}

TEST_F(Pass0, ADiskFaultWhileTheFilesAreWrittenIsRetriedAfterReturn) {
  // The fault strikes once and only on TB-VAR.TRN, so the two files before it are written and the
  // second try succeeds.
  h.faults.arm(FileOp::kWrite, err::kDiskNotReady, 1, "TB-VAR");
  fake::RunResult r = run(kToDesigner + kStockScreen + kStockOptions + kNoStatistics + "x\r");
  EXPECT_EQ(r.started, "GT-PASS1.BIN");
  EXPECT_EQ(h.file("TB-VAR.TRN"), kStockVars);
  // The code in brackets holds the stage number 01, the error 071 and the location 00920 of the
  // step that writes the variables.
  EXPECT_EQ(row(11), "*** Error .... Module: GT-PASS0 [01TB:071:00920]");
  EXPECT_EQ(row(13), "*** Input/Output Error .... System Status: 071");
  EXPECT_EQ(h.console.beeps, 2);
}

TEST_F(Pass0, OtherWriteFailuresEndTheStage) {
  // This fault stays, and a full disk is not offered for a retry: the stage ends with status 1.
  h.faults.arm(FileOp::kWrite, err::kDiskFull, FaultPlan::kAlways, "STOCK.TSC");
  fake::RunResult r = run(kToDesigner + kStockScreen + kStockOptions + kNoStatistics + "P");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.started, "");
  // DRIVER.TBL is written before the failing file and TB-VAR.TRN after it, so the first exists and
  // the second does not.
  EXPECT_EQ(h.file("DRIVER.TBL"), kDefaultDriver);
  EXPECT_FALSE(h.has_file("TB-VAR.TRN"));
}

TEST_F(Pass0, AMissingFirstPassIsAFatalError) {
  // With nothing left to start, the fault comes at the very last step. The files are complete by
  // then and stay on the disk.
  h.launcher.available.clear();
  run_until_script_ends(kToDesigner + kStockScreen + kStockOptions + kNoStatistics);
  EXPECT_EQ(row(13), "*** Module GT-PASS0 Fatal Error # 053 At Line Number: 00930");
  EXPECT_EQ(h.file("TB-VAR.TRN"), kStockVars);
}

}  // namespace
}  // namespace gt
