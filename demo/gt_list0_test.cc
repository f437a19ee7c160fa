/*
 * Runs the GT-LIST0 listing on the headless platform and checks what it leaves on the screen, on
 * the drive and in the console's record of tones, waits and beeps. Each test first puts the files
 * on the fake drive and scripts the keys, then runs the program, then reads the results. The
 * shuffle test also samples the screen during the run, through a console of its own, because a
 * long listing does not stay on the screen.
 */
#include "demo/gt_list0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_values.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

// The first lines of the shipped demonstration program, as the generator
// wrote them.
std::vector<std::string> shipped_lines(std::size_t count) {
  std::ifstream in(GT_SOURCE_DIR "/demo/PARTS.BAS", std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  // The count is tested first, so no line past the last wanted one is read. A file that cannot be
  // opened gives an empty result, not an error.
  while (lines.size() < count && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A console that notes each line the converter shows, at its click: the
// rows written since the last click (from row 5 on a fresh page).
class WatchingConsole : public fake::ScriptedConsole {
 public:
  // The cursor row itself is left out, as it is not yet written. With last_row_ 5 and the cursor
  // on row 7, rows 5 and 6 are joined into one entry, so a program line that wraps comes back
  // whole. A cursor above last_row_ means a new page, and reading starts at row 5 again.
  void tone(int hz, double ticks) override {
    ScriptedConsole::tone(hz, ticks);
    const int row = screen().row();
    std::string text;
    for (int r = row < last_row_ ? 5 : last_row_; r < row; ++r) text += screen().row_text(r);
    // On an all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    shown.push_back(text);
    last_row_ = row;
  }
  std::vector<std::string> shown;

 private:
  int last_row_ = 5;
};

std::string trimmed_row(const Screen& s, int row) {
  std::string text = s.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every file of the drive, name and bytes.
std::map<std::string, std::string> drive_contents(fake::HeadlessPlatform& h) {
  std::map<std::string, std::string> files;
  for (const std::string& name : h.drives.list("*.*")) files[name] = h.drives.read(name);
  return files;
}

TEST(GtList0, ShowsAShuffledProgramInLineNumberOrderAndWritesNothing) {
  std::vector<std::string> lines = shipped_lines(30);
  ASSERT_EQ(lines.size(), 30u);
  std::vector<std::string> shuffled = lines;
  for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);  // as the screen shows them
  // The fixed seed repeats the same order at every run with a given library, so a failure can be
  // reproduced.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  ASSERT_NE(shuffled, lines);

  fake::HeadlessPlatform h;
  h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
  h.put_file("PARTS.BAS", text_lines(shuffled));
  const auto before = drive_contents(h);
  // This console takes the place of the one inside h, so the Platform is put together by hand and
  // the program is called directly, not through h.run.
  WatchingConsole console;
  console.type(" ");
  Platform platform{console, h.drives, h.devices, h.clock, h.launcher};
  EXPECT_EQ(run_gt_list0(platform), 0);

  // One comparison covers the order, the joined rows and the count: a missing or extra click would
  // change the number of entries.
  EXPECT_EQ(console.shown, lines);
  for (const auto& t : console.tones) EXPECT_EQ(t.hz, 7000);
  EXPECT_EQ(drive_contents(h), before);
}

TEST(GtList0, FinalScreenWaitsForSpaceAndOtherKeysBeep) {
  fake::HeadlessPlatform h;
  h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
  h.put_file("PARTS.BAS", text_lines(shipped_lines(5)));
  h.console.type_ahead("  ");  // typed during the display: dropped
  h.console.type("xP\r");
  h.console.press(59);
  h.console.type("  ");
  EXPECT_EQ(h.run(run_gt_list0).status, 0);
  EXPECT_FALSE(h.console.script_done());  // the last Space is never read
  EXPECT_EQ(h.console.beeps, 1 + 4);      // the final screen's beep, then x, P, Return, F1
  const Screen& s = h.screen();
  EXPECT_EQ(trimmed_row(s, 1), ":Program Generation Complete.");
  EXPECT_EQ(s.at(1, 1).attr & 15, 14);
  EXPECT_EQ(trimmed_row(s, 2), "");
  EXPECT_EQ(trimmed_row(s, 3), ":Returning to System Level.");
  EXPECT_EQ(s.at(3, 1).attr & 15, 11);
  EXPECT_EQ(trimmed_row(s, 7), std::string(19, ' ') + "Press [Space] to continue ....");
  EXPECT_EQ(s.at(7, 20).attr, make_attr(15, 1));
  // The prompt's 30 characters fill columns 20 to 49. trimmed_row cuts the blank in column 50, so
  // only its attribute shows that it was printed.
  EXPECT_EQ(s.at(7, 50).attr, make_attr(15, 1));  // the trailing blank
  EXPECT_EQ(s.row(), 21);
  EXPECT_EQ(s.col(), 1);
  EXPECT_EQ(s.bg(), 0);
}

// In these cases the frame colour follows the flag in MONITOR.SYS: -1 gives 10, while flag 0 or no
// such file gives 9, even on a monochrome adapter.
TEST(GtList0, FailuresEndInTheReducedErrorDisplay) {
  struct {
    const char* name;
    const char* monitor;  // nullptr: no MONITOR.SYS
    bool parts;
    bool mono_adapter;
    const char* error;
    int frame;
    int cursor_stop;
  } cases[] = {
      {"missing PARTS.BAS", " 0 , 0 \r\n", false, false, "[04TB:053:00200]", 9, 7},
      {"missing MONITOR.SYS", nullptr, true, false, "[04TB:053:00100]", 9, 7},
      {"forced monochrome", "-1 , 0 \r\n", false, false, "[04TB:053:00200]", 10, 14},
      {"monochrome adapter, flag 0", " 0 , 0 \r\n", false, true, "[04TB:053:00200]", 9, 7},
  };
  for (const auto& c : cases) {
    fake::HeadlessPlatform h;
    h.console.mono = c.mono_adapter;
    if (c.monitor) h.put_file("MONITOR.SYS", c.monitor);
    if (c.parts) h.put_file("PARTS.BAS", "10 END\r\n");
    // The x and the Space are refused with a beep each, and the small p is accepted, which makes
    // three waits.
    h.console.type("x p");
    EXPECT_EQ(h.run(run_gt_list0).status, 1) << c.name;
    EXPECT_TRUE(h.console.script_done()) << c.name;
    const Screen& s = h.screen();
    EXPECT_EQ(s.at(1, 1).ch, 201) << c.name;
    EXPECT_EQ(s.at(1, 1).attr & 15, c.frame) << c.name;
    EXPECT_EQ(s.row_text(2).substr(33, 15), "Vardellion (TM)") << c.name;
    EXPECT_EQ(s.row_text(4).substr(25, 31), "[ Vardellion Demo Rev 1.2 (A) ]") << c.name;
    EXPECT_EQ(s.at(4, 26).attr & 15, 15) << c.name;
    EXPECT_EQ(s.row_text(8).substr(30, 15), "( Fatal Error )") << c.name;
    EXPECT_EQ(trimmed_row(s, 11), std::string("*** Error ... Module: GT-LIST0 ") + c.error)
        << c.name;
    EXPECT_EQ(s.at(11, 1).attr & 15, 10) << c.name;
    // Takes the five digits after the second colon: "[04TB:053:00200]" gives "00200".
    const std::string location = std::string(c.error).substr(10, 5);
    EXPECT_EQ(trimmed_row(s, 13),
              "*** Module GT-LIST0 Fatal Error # 053 At Line Number: " + location)
        << c.name;
    EXPECT_EQ(trimmed_row(s, 15), "*** Press 'P' to Proceed -") << c.name;
    EXPECT_EQ(s.at(15, 1).attr & 15, 12) << c.name;
    ASSERT_EQ(h.console.waits.size(), 3u) << c.name;
    EXPECT_EQ(h.console.waits[0].row, 16) << c.name;  // the prompt ended its line
    EXPECT_EQ(h.console.waits[0].stop, c.cursor_stop) << c.name;
    EXPECT_EQ(h.console.beeps, 1 + 2) << c.name;  // the display's, then x and Space
    EXPECT_EQ(s.fg(), 15) << c.name;
    EXPECT_EQ(s.row(), 17) << c.name;
  }
}

}  // namespace
}  // namespace gt
