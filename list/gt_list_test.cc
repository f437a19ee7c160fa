/*
 * Runs the converter on a headless machine and checks the files, the screen, the beeps and the
 * status it leaves. A Rig first puts the four hand-off files in place; a test then arms its faults
 * and queues its keys before it calls run, because the whole conversion happens inside that call.
 * To look at a prompt or an error screen, a test supplies one key too few and uses
 * run_to_key_wait, which halts the program with the screen still standing. Expected listings are
 * built by the same header function the converter calls.
 */
#include "list/gt_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "common/handoff.h"
#include "common/listing_header.h"
#include "list/line_orders.h"
#include "list/line_store.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// Generated lines with the given line numbers, in that order.
std::vector<std::string> numbered(const std::vector<float>& numbers) {
  std::vector<std::string> lines;
  for (float n : numbers)
    lines.push_back(std::to_string(static_cast<int>(n)) + " REM line " +
                    std::to_string(static_cast<int>(n)));
  return lines;
}

// A machine with the hand-off files the second generation pass leaves.
struct Rig {
  // The defaults ask for no listing and send no clear code, and the driver table names drive B:.
  explicit Rig(const std::vector<std::string>& work, int list_flag = 0, PrintParams print = {}) {
    h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
    h.put_file("DRIVER.TBL", format_driver_table({print, "B:"}));
    h.put_file("TB-VAR.TRN", format_list_vars({list_flag, "STOCK"}));
    h.put_file("SUPER.EXM", crlf_lines(work));
    // A restart can only start programs named here; with the list emptied it fails with error 53.
    h.launcher.available = {"GT-LIST.BIN"};
  }
  fake::RunResult run() { return h.run(run_gt_list); }
  // Runs until the program waits for a key the script lacks.
  void run_to_key_wait() { EXPECT_THROW(h.run(run_gt_list), fake::ScriptEnded); }
  std::string row(int r) const {
    std::string text = h.console.screen().row_text(r);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // The low four bits are the foreground colour; background and blink are masked off.
  int fg(int r, int c) const { return h.console.screen().at(r, c).attr & 15; }

  fake::HeadlessPlatform h;
};

// Date and time must equal what the headless clock reports, since the converter takes them from
// the clock.
std::string header_bytes() {
  std::vector<std::string> lines;
  for (const std::string& l : listing_header("STOCK", "12-22-2026", "10:30:00")) lines.push_back(l);
  return crlf_lines(lines);
}

TEST(GtList, WorkFilesBecomeProgramFilesInLineNumberOrder) {
  struct {
    const char* name;
    std::vector<std::string> work;
  } cases[] = {
      {"shuffled", numbered(shuffled_keys(60, 9))},
      {"reversed", numbered(descending_keys(40))},
      {"already sorted", numbered(ascending_keys(40))},
      {"duplicate line numbers", {"30 C", "10 A1", "20 B", "10 A2", "30 C2", "5 X"}},
      {"a line without a number", {"20 B", "10 A", "REM stray text", "15 Q"}},
      {"one line", {"100 END"}},
      {"900 lines", numbered(shuffled_keys(900, 4))},
  };
  for (const auto& c : cases) {
    Rig rig(c.work);
    fake::RunResult r = rig.run();
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(r.started, "") << c.name;

    std::vector<std::string> written;
    std::string bytes = rig.h.file("STOCK.BAS");
    // Cuts the file at each CR LF and stops the test if bytes remain without one, so a missing
    // last line end is caught.
    for (std::size_t at = 0; at < bytes.size();) {
      std::size_t end = bytes.find("\r\n", at);
      ASSERT_NE(end, std::string::npos) << c.name << ": the last line has no CR LF";
      written.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    std::vector<std::string> expected = c.work;
    // Equal keys keep their input order here, which the program's own sort need not do; the exact
    // comparison below is therefore made only when no two keys match.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return line_key(a) < line_key(b); });
    auto by_key = [](const auto& a, const auto& b) { return line_key(a) < line_key(b); };
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end(), by_key)) << c.name;
    // Sorting both lists as text compares them without regard to order, so a line lost, added or
    // altered shows even among duplicates.
    std::vector<std::string> same = written, input = c.work;
    std::sort(same.begin(), same.end());
    std::sort(input.begin(), input.end());
    EXPECT_EQ(same, input) << c.name << ": lines lost or added";
    // In the case with 10 and 30 twice, neighbours in the expected order share a key, so the exact
    // comparison is passed over.
    if (std::adjacent_find(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
          return line_key(a) == line_key(b);
        }) == expected.end()) {
      EXPECT_EQ(written, expected) << c.name;
    }
    EXPECT_EQ(rig.h.console.tones.size(), c.work.size()) << c.name << ": one click per line";
    EXPECT_FALSE(rig.h.has_file("SUPER.EXM")) << c.name;
    EXPECT_FALSE(rig.h.has_file("TB-VAR.TRN")) << c.name;
    EXPECT_TRUE(rig.h.has_file("DRIVER.TBL")) << c.name;
    EXPECT_TRUE(rig.h.has_file("MONITOR.SYS")) << c.name;
    EXPECT_FALSE(rig.h.has_file("LPT1.PRN")) << c.name << ": no listing was asked for";
  }
}

TEST(GtList, StrayTextGoesFirstAndDuplicatesStaySideBySide) {
  Rig rig({"20 B", "10 A1", "REM stray", "10 A2", "5 X"});
  rig.run();
  std::string bytes = rig.h.file("STOCK.BAS");
  // rfind with position 0 tests the beginning alone: the stray line has key 0 and comes before 5.
  EXPECT_EQ(bytes.rfind("REM stray\r\n5 X\r\n", 0), 0u) << bytes;
  EXPECT_TRUE(bytes.find("10 A1\r\n10 A2\r\n") != std::string::npos ||
              bytes.find("10 A2\r\n10 A1\r\n") != std::string::npos)
      << bytes;
  // Six bytes are 20 B with its CR LF, so the highest number closes the file.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "20 B\r\n");
}

TEST(GtList, FinalScreenAndCursor) {
  for (bool mono : {false, true}) {
    Rig rig(numbered({20, 10}));
    if (mono) rig.h.put_file("MONITOR.SYS", "-1 , 0 \r\n");
    EXPECT_EQ(rig.run().status, 0);
    EXPECT_EQ(rig.row(1), ":Program Generation Complete.");
    EXPECT_EQ(rig.fg(1, 1), 14);
    EXPECT_EQ(rig.row(2), "");
    EXPECT_EQ(rig.row(3), ":Returning to System Level.");
    EXPECT_EQ(rig.fg(3, 1), 11);
    EXPECT_EQ(rig.h.console.beeps, 1);
    EXPECT_EQ(rig.h.console.pauses, 1);
    const Screen& s = rig.h.screen();
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.cursor_start(), 0);
    EXPECT_EQ(s.cursor_stop(), mono ? 14 : 7);
  }
}

TEST(GtList, FatalErrorsNameTheStepAndLeaveTheWorkFiles) {
  // One line more than the 900 another test converts successfully.
  std::vector<std::string> too_long = numbered(ascending_keys(901));
  // The long line is 3 + 253 = 256 characters. Each error text holds the three-digit code and the
  // five-digit location, which the checks cut apart at the colon.
  struct {
    const char* name;
    const char* missing;  // a hand-off file removed first, if any
    std::string work;
    const char* error;
  } cases[] = {
      {"901 lines", nullptr, crlf_lines(too_long), "009:00200"},
      {"a line of 256 characters", nullptr, "10 A\r\n20 " + std::string(253, 'X') + "\r\n",
       "015:00200"},
      {"empty work file", nullptr, "", "062:00200"},
      {"no work file", "SUPER.EXM", "", "053:00200"},
      {"no DRIVER.TBL", "DRIVER.TBL", "10 A\r\n", "053:00100"},
      {"no TB-VAR.TRN", "TB-VAR.TRN", "10 A\r\n", "053:00110"},
      {"no MONITOR.SYS", "MONITOR.SYS", "10 A\r\n", "053:00120"},
  };
  for (const auto& c : cases) {
    Rig rig({});
    rig.h.put_file("SUPER.EXM", c.work);
    // Removed after the Rig has written it, so the other three hand-off files stay and the failure
    // belongs to this one.
    if (c.missing) std::remove((rig.h.dir() + "/" + c.missing).c_str());
    // The x is refused and the screen waits again; with no key left the run stops there.
    rig.h.console.type("x");
    rig.run_to_key_wait();
    std::string number = std::string(c.error).substr(0, 3);
    std::string location = std::string(c.error).substr(4);
    EXPECT_EQ(rig.row(11), "*** Error ... Module: GT-LIST [04TB:" + std::string(c.error) + "]")
        << c.name;
    EXPECT_EQ(rig.row(8).substr(30), "( Fatal Error )") << c.name;
    EXPECT_EQ(rig.row(13),
              "*** Module GT-LIST Fatal Error # " + number + " At Line Number: " + location)
        << c.name;
    EXPECT_EQ(rig.h.console.beeps, 2) << c.name << ": the error and the refused x";
    EXPECT_FALSE(rig.h.has_file("STOCK.BAS")) << c.name << ": nothing may be written";
    EXPECT_EQ(rig.h.has_file("SUPER.EXM"),
              c.missing == nullptr || std::string(c.missing) != "SUPER.EXM")
        << c.name;
  }
}

TEST(GtList, FatalErrorEndsAfterPWithAClearScreen) {
  Rig rig({});
  // The empty work file raises error 62; p accepts the end, and the StageEnd becomes status 1.
  rig.h.console.type("p");
  EXPECT_EQ(rig.run().status, 1);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rig.row(r), "") << r;
  EXPECT_EQ(rig.h.screen().fg(), 15);
  EXPECT_TRUE(rig.h.has_file("SUPER.EXM"));
}

TEST(GtList, ListingGoesToThePrinterWithItsHeader) {
  std::vector<std::string> work = numbered({30, 10, 20});
  std::string program = crlf_lines(numbered({10, 20, 30}));
  {
    Rig rig(work, 1);
    EXPECT_EQ(rig.run().status, 0);
    EXPECT_EQ(rig.h.file("STOCK.BAS"), program);
    EXPECT_EQ(rig.h.file("LPT1.PRN"), header_bytes() + program);  // a clear code of 0 sends nothing
    EXPECT_FALSE(rig.h.has_file("SUPER.EXM"));
  }
  {
    PrintParams print;
    print.unit = 2;
    print.clear_code = 12;
    Rig rig(work, -1, print);  // any non-zero list flag asks for the listing
    rig.run();
    // 0x0C is the clear code 12, sent ahead of the header; unit 2 turns the printer name into
    // LPT2.
    EXPECT_EQ(rig.h.file("LPT2.PRN"), "\x0C" + header_bytes() + program);
    EXPECT_FALSE(rig.h.has_file("LPT1.PRN"));
  }
}

TEST(GtList, PrinterNotReadyAsksUntilReturnAndSendsTheLineAgain) {
  std::vector<std::string> work = numbered({30, 10, 20});
  std::string program = crlf_lines(numbered({10, 20, 30}));
  // The sixth output is the first program line; it fails once.
  {
    Rig rig(work, 1);
    rig.h.faults.arm(FileOp::kDeviceWrite, 27, 1, "LPT1", 6);
    rig.run_to_key_wait();
    EXPECT_EQ(rig.row(2), "Printing Generated Program to [LPT1:] ...");
    EXPECT_EQ(rig.fg(2, 1), 14);
    EXPECT_EQ(rig.row(5), "Printer Not Ready ... Turn on Printer, Press 'Return' to Proceed -");
    EXPECT_EQ(rig.fg(5, 1), 11);
    // The first part of the message has 22 characters, so the prompt starts in column 23; its 44
    // leave the cursor in column 67.
    EXPECT_EQ(rig.fg(5, 23), 14);
    const auto& wait = rig.h.console.waits.back();
    EXPECT_TRUE(wait.visible);
    EXPECT_EQ(wait.row, 5);
    EXPECT_EQ(wait.col, 67);
  }
  {
    Rig rig(work, 1);
    rig.h.faults.arm(FileOp::kDeviceWrite, 27, 1, "LPT1", 6);
    // x leaves the prompt loop running, and only Return lets the failed output be tried again.
    rig.h.console.type("x\r");
    EXPECT_EQ(rig.run().status, 0);
    EXPECT_EQ(rig.h.file("LPT1.PRN"), header_bytes() + program);
    EXPECT_EQ(rig.h.console.beeps, 3) << "the prompt, its repeat after x, the final screen";
  }
  {
    // The print file fills up part-way through a program line: the part
    // is taken back, so the line sent again after Return is there once.
    Rig rig(work, 1);
    rig.h.faults.arm_part_way(FileOp::kAppend, 61, 5, 1, "LPT1.PRN", 6);
    rig.h.console.type("\r");
    EXPECT_EQ(rig.run().status, 0);
    // Proves the fault was met; the finished file would look the same without it.
    EXPECT_EQ(rig.h.faults.fired(), 1);
    EXPECT_EQ(rig.h.file("LPT1.PRN"), header_bytes() + program);
  }
  {
    Rig rig(work, 1);
    // Two tries to open the printer fail, so two Returns are needed before the first byte goes
    // out.
    rig.h.faults.arm(FileOp::kDeviceOpen, 27, 2, "LPT1");
    rig.h.console.type("\r\r");
    EXPECT_EQ(rig.run().status, 0);
    EXPECT_EQ(rig.h.file("LPT1.PRN"), header_bytes() + program);
  }
}

TEST(GtList, PrinterTimeOutSendsTheRestOfTheListingToTheScreen) {
  std::vector<std::string> work = numbered({50, 40, 30, 20, 10});
  Rig rig(work, 1);
  // The printer takes the header and line 10, then times out; line 50, the
  // fourth on the screen, then meets a screen fault, so the program stops
  // at that prompt with the listing on the screen.
  rig.h.faults.arm(FileOp::kDeviceWrite, 24, 1, "LPT1", 6);
  // Three lines pass, 20 to 40, and the fourth fails. Only one key is queued, so it answers the
  // time-out and none is left for this prompt.
  rig.h.faults.arm(FileOp::kDeviceWrite, 27, 1, "SCRN", 3);
  rig.h.console.type("q");
  rig.run_to_key_wait();
  EXPECT_EQ(rig.h.file("LPT1.PRN"), header_bytes() + "10 REM line 10\r\n");
  EXPECT_EQ(rig.row(1), "20 REM line 20");
  EXPECT_EQ(rig.row(2), "30 REM line 30");
  EXPECT_EQ(rig.row(3), "40 REM line 40");
  EXPECT_EQ(rig.fg(1, 1), 14);
  EXPECT_EQ(rig.row(5), "Printer Not Ready ... Turn on Printer, Press 'Return' to Proceed -");
}

TEST(GtList, PrinterThatCannotBeOpenedListsOnTheScreen) {
  std::vector<std::string> work = numbered({20, 10});
  for (int code : {24, 68}) {
    {
      Rig rig(work, 1);
      rig.h.faults.arm(FileOp::kDeviceOpen, code, 1, "LPT1");
      rig.run_to_key_wait();
      EXPECT_EQ(rig.row(5), "Device Time-Out or Unavailable ... Press 'Return' to Proceed -")
          << code;
      EXPECT_EQ(rig.fg(5, 1), 11);
      // The first part has 35 characters, so the prompt in colour 14 begins in column 36.
      EXPECT_EQ(rig.fg(5, 36), 14);
    }
    {
      // The whole listing, header first, goes to the screen; a fault on
      // its last line stops the program there to show it.
      Rig rig(work, 1);
      rig.h.faults.arm(FileOp::kDeviceOpen, code, 1, "LPT1");
      rig.h.faults.arm(FileOp::kDeviceWrite, 27, 1, "SCRN", 6);
      rig.h.console.type("z");
      rig.run_to_key_wait();
      std::array<std::string, 5> header = listing_header("STOCK", "12-22-2026", "10:30:00");
      // Row 5 is left out because the prompt overwrites the header's fifth line. Blanks are cut as
      // row() does it; for a blank line find_last_not_of gives npos, and npos + 1 is 0, an empty
      // text.
      for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(rig.row(r), header[r - 1].substr(0, header[r - 1].find_last_not_of(' ') + 1))
            << code;
      EXPECT_EQ(rig.row(6), "10 REM line 10") << code;
      EXPECT_FALSE(rig.h.has_file("LPT1.PRN")) << code;
    }
    {
      Rig rig(work, 1);
      rig.h.faults.arm(FileOp::kDeviceOpen, code, 1, "LPT1");
      rig.h.console.type("z");
      EXPECT_EQ(rig.run().status, 0) << code;
      EXPECT_FALSE(rig.h.has_file("LPT1.PRN")) << code;
      EXPECT_EQ(rig.row(1), ":Program Generation Complete.") << code;
      EXPECT_FALSE(rig.h.has_file("SUPER.EXM")) << code;
      EXPECT_EQ(rig.h.console.beeps, 2) << code << ": the prompt and the final screen";
    }
  }
}

TEST(GtList, DiskFaultStartsTheConversionAgainByName) {
  std::vector<std::string> work = numbered({20, 10, 30});
  Rig rig(work);
  // The fault strikes once, on the program file, after the lines have been shown; the work files
  // are still untouched then and can serve the second run.
  rig.h.faults.arm(FileOp::kWrite, 71, 1, "STOCK.BAS");
  rig.h.console.type("x\r");
  EXPECT_EQ(rig.run().started, "GT-LIST.BIN");
  EXPECT_EQ(rig.row(8).substr(27), "( Conditional Abort )");
  EXPECT_EQ(rig.row(11), "*** Error ... Module: GT-LIST [04TB:071:00300]");
  EXPECT_EQ(rig.row(13), "*** Input/Output Error .... System Status: 071");
  // One for the error and one for the refused x; the final screen was not reached.
  EXPECT_EQ(rig.h.console.beeps, 2);
  EXPECT_FALSE(rig.h.has_file("STOCK.BAS"));
  EXPECT_TRUE(rig.h.has_file("SUPER.EXM"));
  EXPECT_TRUE(rig.h.has_file("TB-VAR.TRN"));
  // The program started again finds the work files as they were.
  EXPECT_EQ(rig.run().status, 0);
  // The same Rig is run twice, and the fault is spent, so the second run completes.
  EXPECT_EQ(rig.h.file("STOCK.BAS"), crlf_lines(numbered({10, 20, 30})));
  EXPECT_FALSE(rig.h.has_file("SUPER.EXM"));
}

TEST(GtList, DiskFaultWithoutTheProgramToStartEndsFatally) {
  Rig rig(numbered({10}));
  rig.h.launcher.available.clear();
  // The first deletion fails, and Return asks for a restart that is impossible; that second error
  // arises inside the handler and shows location 900 with no key left.
  rig.h.faults.arm(FileOp::kRemove, 72, 1, "SUPER.EXM");
  rig.h.console.type("\r");
  rig.run_to_key_wait();
  EXPECT_EQ(rig.row(8).substr(30), "( Fatal Error )");
  EXPECT_EQ(rig.row(11), "*** Error ... Module: GT-LIST [04TB:053:00900]");
  EXPECT_EQ(rig.h.console.beeps, 3) << "final screen, disk fault, failed restart";
  EXPECT_TRUE(rig.h.has_file("SUPER.EXM"));
}

}  // namespace
}  // namespace gt
