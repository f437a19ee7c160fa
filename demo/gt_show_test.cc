/*
 * Drives the slide show with scripted keys and checks its pages, its prompt, its fatal messages
 * and the animation. A run ends in one of three ways: a program is started, a failure returns
 * status 1, or the script has no key left and ScriptEnded is thrown. The last leaves the current
 * page on the screen for inspection. Most checks go through the Show helper; the animation test
 * uses a console that also records captions while the show runs.
 */
#include "demo/gt_show.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

const std::string kBack(1, key::kBackspace);
const std::string kEsc(1, key::kEsc);

// A console that notes row 25 at every pause (the captions of the slow
// pass).
class WatchingConsole : public fake::ScriptedConsole {
 public:
  void pause(int milliseconds) override {
    ScriptedConsole::pause(milliseconds);
    // The path drawing pauses for a few milliseconds at each character, and the threshold keeps
    // those out, so each entry stands for one full step of the slow pass.
    if (milliseconds >= 100) {
      std::string row = screen().row_text(25);
      // erase returns the row itself, so the trimmed text is what is stored. A blank row gives an
      // empty caption, as npos + 1 is 0.
      captions.push_back(row.erase(row.find_last_not_of(' ') + 1));
    }
  }
  std::vector<std::string> captions;
};

struct Show {
  // These are the programs that the show can start. A test that wants a launch to fail empties the
  // list before the run.
  Show() { h.launcher.available = {"GT-SHOW", "GT-LIST0", "demo1"}; }
  // Runs with `keys` (each one key) until the show waits for one more.
  void run_to_wait(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) h.console.key(k);
    // The exception is the proof that the show is still waiting at a prompt: a launch or a fatal
    // error would return normally and fail the expectation.
    EXPECT_THROW(h.run(run_gt_show), fake::ScriptEnded);
  }
  // Rows and columns count from 1 as on the screen, hence col - 1 for the string index.
  std::string text(int row, int col, std::size_t length) const {
    return h.console.screen().row_text(row).substr(col - 1, length);
  }
  fake::HeadlessPlatform h;
};

std::vector<std::string> spaces(int n) { return std::vector<std::string>(n, " "); }

// Each entry gives a text, where it starts and its colours. The high characters are box, arrow and
// block codes of the PC character set, written as escapes.
TEST(GtShow, EveryPageShowsItsTextsInTheirColours) {
  struct {
    int page, row, col;
    const char* text;
    int fg, bg;
  } cells[] = {
      {1, 1, 11, "Vardellion System Intro/Disk B/Applications Disk [Rev 1.3]", 15, 1},
      {1, 3, 67, "VARDELLION", 15, 4},
      {1, 17, 5, "Inventory File", 15, 1},
      {1, 19, 8, "\"INVEN\"", 15, 1},
      {1, 19, 36, "\"INVOICE\"", 15, 5},
      {1, 19, 67, "\"CUST\"", 15, 4},
      {1, 16, 2, "\xC9\xCD", 15, 1},
      {1, 17, 22, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\x10", 9, 0},
      {1, 19, 22, "\x11", 9, 0},
      {1, 17, 51, "\x11", 9, 0},
      {1, 19, 59, "\x10", 9, 0},
      {1, 15, 23, "Look-up", 15, 0},
      {1, 21, 52, "Update", 15, 0},
      {1, 25, 1, " Press [Space] for next Page..", 15, 4},
      {1, 25, 31, " [F1] to go back a Page..", 0, 2},
      {1, 25, 56, " [Esc] to run again ..", 15, 1},
      {2, 1, 1, "Let's explore this simple (3 COMPONENTS) Application in a little more detail:", 15,
       0},
      {2, 4, 4, "Inventory File \"INVEN\"", 15, 1},
      {2, 4, 44, "Customer File \"CUST\"", 15, 4},
      {2, 15, 4, "Transaction File \"INVOICE\"", 15, 5},
      {3, 3, 1, "Time in Seconds", 15, 0},
      {3, 5, 1, ">100", 15, 0},
      {3, 6, 1, " 90", 15, 0},
      {3, 14, 1, " 10", 15, 0},
      {3, 15, 1, "  5", 15, 0},
      {3, 17, 1, "  0", 15, 0},
      {3, 18, 6, "\xC8\xCD\xCD", 15, 0},
      {3, 5, 10, "\xDB\xDB\xDB", 12, 0},  // the rival's bars reach the top
      {3, 5, 66, "\xDB\xDB\xDB", 12, 0},
      {3, 4, 9, "[164]", 15, 0},
      {3, 17, 14, "\xDB\xDB\xDB", 9, 0},  // ours stay at the bottom
      {3, 16, 14, "   ", 15, 0},
      {3, 19, 51, "Search by", 15, 0},
      {3, 20, 51, "Relation '>'", 15, 0},
      {3, 22, 3, "\xDB\xDB\xDB", 12, 0},
      {3, 22, 34, "\xDB\xDB\xDB", 9, 0},
      {3, 23, 3, "TESSADEX is a registered trademark", 7, 0},
      {4, 1, 49, "major", 15, 4},
      {4, 3, 2, "Disk Storage Requirement", 14, 0},
      {4, 5, 42, "Multi-File Applications System", 14, 0},
      {4, 8, 41, ">10000", 15, 0},
      {4, 9, 41, " 9000", 15, 0},
      {4, 7, 11, "[212K]", 15, 0},
      {4, 7, 53, "[23500]", 15, 0},
      {5, 23, 30, "{A5.020} will you require Relational Searching ?", 14, 0},
      {5, 4, 3, "PROCEDURE CustInquiry", 10, 0},
      {6, 1, 11, "Vardellion System Intro/Disk B/Applications Disk [Rev 1.3]", 15, 1},
      {6, 8, 5, "Telephone (555) 555-0142", 11, 0},
      {6, 20, 1, "End of Introductory Demo Text", 12, 0},
      {6, 22, 1, " But press [SPACE] to see how (fast) Vardellion generates GWBASIC code ...   ",
       14, 0},
  };
  for (int page = 1; page <= 6; ++page) {
    Show show;
    // Every Space moves on one page, so page - 1 of them reach the wanted page; for page 1 the
    // script is empty.
    show.run_to_wait(spaces(page - 1));
    const Screen& s = show.h.screen();
    for (const auto& c : cells) {
      if (c.page != page) continue;
      const std::string text = c.text;
      EXPECT_EQ(show.text(c.row, c.col, text.size()), text) << "page " << page << " row " << c.row;
      // The attribute is compared cell by cell, so a text with the right characters fails if even
      // one of them has the wrong colour.
      for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(s.at(c.row, c.col + static_cast<int>(i)).attr, make_attr(c.fg, c.bg))
            << "page " << page << " row " << c.row << " col " << c.col + i;
      }
    }
    EXPECT_EQ(show.h.console.beeps, 0);
    EXPECT_FALSE(s.cursor_visible());
  }
}

// Each case plays its keys and then expects either a started program or a page still waiting. In
// "back on page 3" two Spaces lead to page 3 and Backspace returns to page 2, recognised by its
// first row. The four keys of the last case each beep and leave page 1 in place.
TEST(GtShow, PagePromptKeysAndTheWayBack) {
  struct {
    const char* name;
    std::vector<std::string> keys;
    const char* started;  // "" when the show still waits on a page
    int page_1_row;       // a row that tells the page waited on: its text
    const char* text;
    int beeps;
  } cases[] = {
      {"Space through all pages", spaces(6), "GT-LIST0", 0, "", 0},
      {"back on page 1", {kBack}, "GT-SHOW", 0, "", 0},
      {"F1 on page 2", {" ", key::function_key(1)}, "GT-SHOW", 0, "", 0},
      {"back on page 3", {" ", " ", kBack}, "", 1, "Let's explore this simple", 0},
      {"back on page 4", {" ", " ", " ", kBack}, "", 3, "Time in Seconds", 0},
      {"F1 on page 6", {" ", " ", " ", " ", " ", key::function_key(1)}, "", 22, "Considerably", 0},
      {"Esc", {" ", kEsc}, "demo1", 0, "", 0},
      {"other keys beep",
       {"x", "\r", key::extended(key::kF1 + 1), "\x7f"},
       "",
       3,
       "The demonstration disks",
       4},
  };
  for (const auto& c : cases) {
    Show show;
    for (const std::string& k : c.keys) show.h.console.key(k);
    std::string started;
    try {
      // When the script runs out, the exception skips this assignment and started stays empty,
      // which is what the waiting cases expect.
      started = show.h.run(run_gt_show).started;
    } catch (const fake::ScriptEnded&) {
    }
    EXPECT_EQ(started, c.started) << c.name;
    // Row 0 marks the cases that end in a launch, where no page text is looked at.
    if (c.page_1_row > 0) {
      EXPECT_EQ(show.text(c.page_1_row, 1, std::string(c.text).size()), c.text) << c.name;
    }
    EXPECT_EQ(show.h.console.beeps, c.beeps) << c.name;
  }
}

TEST(GtShow, EscWithoutTheDemonstrationDiskIsFatalError53) {
  Show show;
  // With no program available the launch fails, and 30 in the message is the location set just
  // before starting demo1.
  show.h.launcher.available = {};
  show.h.console.key(kEsc);
  EXPECT_EQ(show.h.run(run_gt_show).status, 1);
  EXPECT_EQ(show.text(2, 1, 47), "*** GT-SHOW Fatal Error #53 At Line Number: 30.");
}

TEST(GtShow, WriteProtectedDiskEndsTheShowWithItsFatalMessage) {
  Show show;
  // The first write is that of MONITOR.SYS, before any page is drawn, so the screen holds nothing
  // but the fatal message.
  show.h.faults.arm(FileOp::kWrite, err::kWriteProtected, FaultPlan::kAlways);
  EXPECT_EQ(show.h.run(run_gt_show).status, 1);
  const Screen& s = show.h.screen();
  EXPECT_EQ(show.text(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(show.text(2, 1, 47), "*** GT-SHOW Fatal Error #70 At Line Number: 10.");
  EXPECT_EQ(s.at(2, 1).attr, make_attr(15, 0));
  EXPECT_EQ(show.text(3, 1, 80), std::string(80, ' '));
  EXPECT_EQ(show.text(4, 1, 43), "*** Vardellion Demo Aborted Due to Errors !");
  EXPECT_EQ(s.at(4, 1).attr, make_attr(11, 0));
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.fg(), 15);
  EXPECT_EQ(show.h.console.beeps, 1);
}

TEST(GtShow, WritesTheDefaultDisplayConfigurationAtStart) {
  Show show;
  // Starts from other settings, so the check shows that the old contents are replaced and not
  // kept.
  show.h.put_file("MONITOR.SYS", "-1 , 47104 \r\n");
  // No key is needed, as the write comes before page 1.
  show.run_to_wait({});
  EXPECT_EQ(show.h.file("MONITOR.SYS"), " 0 , 0 \r\n");
}

TEST(GtShow, TheAnimationRunsSlowThenFastAndEndsWithTheInvoiceBooked) {
  fake::HeadlessPlatform h;
  WatchingConsole console;
  // If the prompt kept these two keys, Space would show page 2 and Backspace would then start
  // GT-SHOW again, and no ScriptEnded would be thrown.
  console.type_ahead(" " + kBack);  // typed before the prompt empties the buffer
  console.type(" ");
  Platform platform{console, h.drives, h.devices, h.clock, h.launcher};
  EXPECT_THROW(run_gt_show(platform), fake::ScriptEnded);

  const Screen& s = console.screen();
  // The figures must agree with each other: 2 pieces at 5.00 make 10.00, and 100 less 2 leaves 98.
  // The last two entries are outside the invoice, in the customer and inventory records that it
  // updates.
  struct {
    int row, col;
    const char* text;
    int bg;
  } booked[] = {
      {16, 19, "1234", 5},
      {17, 19, "1000", 5},
      {18, 19, "Marta Ellwood", 5},
      {19, 19, "27 Quarry Lane", 5},
      {20, 19, "Millbrook", 5},
      {21, 19, "IL", 5},
      {22, 19, "60999", 5},
      {23, 19, "0.00", 5},
      {16, 68, "100", 5},
      {17, 68, "Headlight", 5},
      {18, 68, "5.00", 5},
      {19, 68, "100", 5},
      {20, 68, "2", 5},
      {21, 68, "10.00", 5},
      {22, 68, "10.00", 5},
      {23, 68, "98", 5},
      {11, 58, "10.00", 4},
      {8, 23, "98 ", 1},
  };
  for (const auto& b : booked) {
    EXPECT_EQ(s.row_text(b.row).substr(b.col - 1, std::string(b.text).size()), b.text)
        << "row " << b.row;
    EXPECT_EQ(s.at(b.row, b.col).attr, make_attr(15, b.bg)) << "row " << b.row;
  }
  // Every path is gone again: column 40 between the records, the invoice's edge.
  for (int row = 4; row <= 13; ++row) EXPECT_EQ(s.at(row, 40).ch, ' ') << row;
  // The paths cross the invoice's top edge here, so the edge must have its own character and
  // colour back.
  EXPECT_EQ(s.at(14, 40).ch, 0xCD);
  EXPECT_EQ(s.at(14, 40).attr, make_attr(15, 5));

  // The pauses all belong to the slow pass: 20 steps and the two after it.
  ASSERT_EQ(console.captions.size(), 22u);
  EXPECT_EQ(console.captions.front(), "Let's Enter '1234' For The Invoice # ....");
  // Entering a value pauses twice and a path once: two entries and one path use indices 0 to 4, so
  // index 5 is the pause after the customer's fields are filled in.
  EXPECT_EQ(console.captions[5], "And Display The Information About Customer # 1000 !");
  EXPECT_EQ(console.captions[19], "This New Quantity Will Update The \"INVEN\" File ...");
  EXPECT_EQ(console.captions[20],
            "Slow?  No, this is how fast Vardellion Applications work on this machine ...");
  // The closing remark stands for two pauses, so it is recorded twice. The fast pass adds nothing,
  // as it makes no pauses.
  EXPECT_EQ(console.captions[21], console.captions[20]);
  EXPECT_EQ(console.beeps, 0);
}

}  // namespace
}  // namespace gt
