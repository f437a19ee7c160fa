/*
 * Runs the first pass on a headless machine and judges it by what it leaves behind: the files, the
 * screen, the beeps and the program started. The expected files come from the same line builders
 * the pass calls, fed with facts set by hand, so these tests cover the reading, the wiring and the
 * error paths rather than the wording of the BASIC lines. Failing runs are left waiting on the
 * fatal screen, where the module, error number and step can be read.
 */
#include "gen1/gt_pass1.h"

#include <gtest/gtest.h>

#include "common/handoff.h"
#include "gen1/large_sort.h"
#include "gen1/skeleton.h"
#include "gen1/test_table.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

using gen1::make_table;

// A machine ready for a successful run; a test then spoils one thing. The files are put without a
// drive letter although DRIVER.TBL names B:, so the tests rely on both leading to the same
// directory.
struct Rig {
  explicit Rig(const TableVars& t, std::string drive = "B:") {
    h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
    DriverTable d;
    d.drive = drive;
    d.print.format = 1;
    h.put_file("DRIVER.TBL", format_driver_table(d));
    h.put_file("TB-VAR.TRN", format_table_vars(t));
    h.launcher.available = {"GT-PASS2.BIN"};
  }
  fake::HeadlessPlatform h;
};

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

const std::vector<gen1::FieldSpec> kStock{
    {"PART NUMBER", "######"}, {"DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"}, {"PRICE", "####.##"}};

// The expected input repeats by hand what the rig's files and the mono console should yield, so a
// fact lost on the way through the files shows up as a difference. The old SUPER.EXM is there to
// prove that it is replaced and not added to.
TEST(GtPass1, WritesTheSkeletonAndStartsTheSecondPassShowingNothing) {
  TableVars t = make_table(kStock);
  Rig rig(t);
  rig.h.console.mono = true;  // the cursor stop line 14 goes into the program
  rig.h.put_file("SUPER.EXM", "old lines\r\n");
  EXPECT_EQ(rig.h.run(run_gt_pass1).started, "GT-PASS2.BIN");
  GenerationInput in;
  in.table = t;
  in.print.format = 1;
  in.cursor_stop = 14;
  EXPECT_EQ(rig.h.file("SUPER.EXM"), crlf(gen1::skeleton_lines(in)));
  EXPECT_NE(rig.h.file("SUPER.EXM").find("LOCATE ,,1,0,14:"), std::string::npos);
  EXPECT_FALSE(rig.h.has_file("STOCK-S.BAS"));
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rig.h.screen().row_text(r), std::string(80, ' ')) << r;
  EXPECT_FALSE(rig.h.screen().cursor_visible());
  EXPECT_EQ(rig.h.console.beeps, 0);
}

// Two separate directories tell the drives apart: MONITOR.SYS and DRIVER.TBL are on the current
// drive, while TB-VAR.TRN and both outputs belong on B:, the drive of a default DriverTable. The
// directories are declared before the platform, so they outlive it.
TEST(GtPass1, TheLargeModelAlsoWritesTheSortProgramOnTheDevelopmentDrive) {
  fake::TempDir current, b_drive;
  DriveMap map = DriveMap::all_on(current.path());
  map.dirs[1] = b_drive.path();
  fake::HeadlessPlatform h(map);
  TableVars t = make_table(kStock, true);
  h.drives.write("MONITOR.SYS", " 0 , 0 \r\n");
  h.drives.write("DRIVER.TBL", format_driver_table({}));
  h.drives.write("B:TB-VAR.TRN", format_table_vars(t));
  h.launcher.available = {"GT-PASS2.BIN"};
  EXPECT_EQ(h.run(run_gt_pass1).started, "GT-PASS2.BIN");
  GenerationInput in;
  in.table = t;
  EXPECT_EQ(h.drives.read("B:STOCK-S.BAS"), crlf(gen1::large_sort_lines(in)));
  EXPECT_EQ(h.drives.read("B:SUPER.EXM"), crlf(gen1::skeleton_lines(in)));
  EXPECT_NE(h.drives.read("B:SUPER.EXM").find("X>9500"), std::string::npos);
  EXPECT_FALSE(h.drives.exists("SUPER.EXM"));  // nothing on the current drive
}

// The error line of the common error screen.
std::string error_line(fake::HeadlessPlatform& h) { return h.screen().row_text(11).substr(0, 48); }

// Runs the pass up to the wait on the fatal error screen (a wrong key
// first, which only beeps); nothing may have been started by then.
void run_to_fatal_screen(fake::HeadlessPlatform& h) {
  h.console.type("x");
  // ScriptEnded means that the pass asked for a key after the x. A pass that ended or handed over
  // would return from run() and fail here.
  EXPECT_THROW(h.run(run_gt_pass1), fake::ScriptEnded);
  EXPECT_EQ(h.screen().row_text(8).substr(30, 15), "( Fatal Error )");
  EXPECT_EQ(h.screen().row_text(15).substr(0, 26), "*** Press 'P' to Proceed -");
}

// The code in brackets joins the module number, the BASIC error and the step: [02TB:062:00110] is
// module 02, error 62 (input past end) and location 110, the reading of DRIVER.TBL. A missing file
// gives 53 instead. Empty `bytes` means removal, so a file of no bytes cannot be a case in this
// table.
TEST(GtPass1, AMissingOrDamagedHandOffFileEndsOnTheFatalScreen) {
  struct Case {
    const char* what;
    const char* file;  // removed, or damaged when `bytes` is set
    std::string bytes;
    const char* error;  // "[02TB:nnn:lllll]"
  } cases[] = {
      {"no MONITOR.SYS", "MONITOR.SYS", "", "[02TB:053:00100]"},
      {"no DRIVER.TBL", "DRIVER.TBL", "", "[02TB:053:00110]"},
      {"short DRIVER.TBL", "DRIVER.TBL", " 1 , 1 \r\n", "[02TB:062:00110]"},
      {"no TB-VAR.TRN", "TB-VAR.TRN", "", "[02TB:053:00120]"},
      {"short TB-VAR.TRN", "TB-VAR.TRN", "STOCK\r\n 6 \r\n", "[02TB:062:00120]"},
  };
  for (const Case& c : cases) {
    Rig rig(make_table(kStock));
    if (c.bytes.empty()) {
      rig.h.drives.remove(c.file);
    } else {
      rig.h.put_file(c.file, c.bytes);
    }
    run_to_fatal_screen(rig.h);
    EXPECT_EQ(error_line(rig.h), std::string("*** Error .... Module: GT-PASS1 ") + c.error)
        << c.what;
    EXPECT_EQ(rig.h.console.beeps, 2) << c.what;  // the screen's and the refused x
    EXPECT_FALSE(rig.h.has_file("SUPER.EXM")) << c.what;
  }
}

// These files are complete and readable, but their contents are refused. The refusal belongs to
// the reading step, hence location 120 and error 5, before a work file exists. The code is printed
// after a fixed "00", so a case can only use a one-digit code.
TEST(GtPass1, RefusesTablesThatWouldBreakTheGeneratedProgram) {
  struct Case {
    const char* what;
    void (*damage)(TableVars&);
    int code;
  } cases[] = {
      {"quote in a label", [](TableVars& t) { t.fields[1].label = "SAY \"HI\""; }, 5},
      {"control character in the heading", [](TableVars& t) { t.heading = "A\x07Z"; }, 5},
      {"heading colour 16", [](TableVars& t) { t.heading_colour = 16; }, 5},
      {"numeric key with letters", [](TableVars& t) { t.fields[0].image = "##AA##"; }, 5},
      {"integer key of 5 digits",
       [](TableVars& t) {
         // The key shrinks from 6 to 5 characters, so the key width and the record width have to
         // follow; otherwise the table could be refused for a mismatch and not for its key.
         t.fields[0].image = "#####";
         t.key_width = 5;
         t.record_width -= 1;
         t.max_records = 7000;
       },
       5},
  };
  for (const Case& c : cases) {
    TableVars t = make_table(kStock);
    c.damage(t);
    Rig rig(t);
    run_to_fatal_screen(rig.h);
    EXPECT_EQ(error_line(rig.h),
              "*** Error .... Module: GT-PASS1 [02TB:00" + std::to_string(c.code) + ":00120]")
        << c.what;
    EXPECT_FALSE(rig.h.has_file("SUPER.EXM")) << c.what;
  }
}

// One Return answers each fault. The error line read afterwards is that of the second, 71 at
// location 300, which shows that the first retry got past the work file and on to the sort
// program.
TEST(GtPass1, ADiskFaultWhileWritingIsRetriedAfterReturn) {
  Rig rig(make_table(kStock, true));
  rig.h.faults.arm(FileOp::kWrite, 70, 1, "SUPER.EXM");
  rig.h.faults.arm(FileOp::kWrite, 71, 1, "STOCK-S.BAS");
  rig.h.console.type("\r\r");
  EXPECT_EQ(rig.h.run(run_gt_pass1).started, "GT-PASS2.BIN");
  EXPECT_EQ(rig.h.faults.fired(), 2);
  EXPECT_EQ(error_line(rig.h), "*** Error .... Module: GT-PASS1 [02TB:071:00300]");
  EXPECT_TRUE(rig.h.file("SUPER.EXM").starts_with("1 REM \"STOCK.BAS\""));
  EXPECT_TRUE(rig.h.file("STOCK-S.BAS").starts_with("10 REM \"STOCK-S.BAS\""));
}

// Error 61, disk full, goes to the fatal screen, unlike 70 and 71, which Return retries. The old
// text must survive to the byte, as a later stage would read whatever is left.
TEST(GtPass1, AFailedWriteKeepsTheOldWorkFileWholeAndDoesNotHandOver) {
  Rig rig(make_table(kStock));
  rig.h.put_file("SUPER.EXM", "1 REM OLD\r\n");
  rig.h.faults.arm(FileOp::kWrite, 61, 1, "SUPER.EXM");
  run_to_fatal_screen(rig.h);
  EXPECT_EQ(error_line(rig.h), "*** Error .... Module: GT-PASS1 [02TB:061:00200]");
  EXPECT_EQ(rig.h.file("SUPER.EXM"), "1 REM OLD\r\n");
}

// Starting the next pass is the last step, so the work file is already written when error 53 comes
// up at location 400.
TEST(GtPass1, AMissingSecondPassIsFatal) {
  Rig rig(make_table(kStock));
  rig.h.launcher.available.clear();
  run_to_fatal_screen(rig.h);
  EXPECT_EQ(error_line(rig.h), "*** Error .... Module: GT-PASS1 [02TB:053:00400]");
  EXPECT_TRUE(rig.h.has_file("SUPER.EXM"));
}

// Here P is answered, so run() returns and its result can be checked; the other fatal cases stop
// at the wait for that key.
TEST(GtPass1, PEndsTheStageOnTheFatalScreenWithoutHandingOver) {
  Rig rig(make_table(kStock));
  rig.h.drives.remove("TB-VAR.TRN");
  rig.h.console.type("P");
  fake::RunResult r = rig.h.run(run_gt_pass1);
  EXPECT_EQ(r.started, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(rig.h.screen().row_text(11), std::string(80, ' '));  // cleared after P
}

}  // namespace
}  // namespace gt
