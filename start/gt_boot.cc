/*
 * Builds the loader screen from a table of block letters and then starts GT-PASS0. The display
 * settings are read first, because the frame colour used for half of the banner comes from them. A
 * BasicError from reading, drawing or starting the next program ends in one handler, which writes
 * its message over whatever is already on the screen.
 */
#include "start/gt_boot.h"

#include "common/box.h"
#include "common/display_config.h"
#include "common/stage.h"
#include "platform/basic_error.h"

namespace gt {

namespace {

// The letters of the product word, '#' for a full block.
constexpr const char* kLetters[10][5] = {
    {"#    #", "#    #", "#    #", " #  # ", "  ##  "},  // V
    {" #### ", "#    #", "######", "#    #", "#    #"},  // A
    {"##### ", "#    #", "##### ", "#   # ", "#    #"},  // R
    {"#### ", "#   #", "#   #", "#   #", "#### "},       // D
    {"#####", "#    ", "#### ", "#    ", "#####"},       // E
    {"#    ", "#    ", "#    ", "#    ", "#####"},       // L
    {"#    ", "#    ", "#    ", "#    ", "#####"},       // L
    {"#####", "  #  ", "  #  ", "  #  ", "#####"},       // I
    {" #### ", "#    #", "#    #", "#    #", " #### "},  // O
    {"#    #", "##   #", "# #  #", "#  # #", "#   ##"},  // N
};

// Turns each '#' into byte DB, the full block of code page 437, and leaves the gaps as they are.
std::string blocks(std::string s) {
  for (char& c : s) {
    if (c == '#') c = '\xDB';
  }
  return s;
}

}  // namespace

std::array<BannerRow, 5> banner_rows() {
  std::array<BannerRow, 5> rows;
  for (int r = 0; r < 5; ++r) {
    for (int l = 0; l < 10; ++l) {
      // The first five letters with their gaps make 8+8+8+7+7 = 38 columns, and the other five
      // make 7+7+7+8+8 = 37.
      std::string& piece = l < 5 ? rows[r].first : rows[r].second;
      piece += blocks(kLetters[l][r]);
      piece += "  ";
    }
    // Dropping one blank of the last gap leaves 36, and 38+36 gives the 74 columns.
    rows[r].second.resize(rows[r].second.size() - 1);  // 74 columns in all
  }
  return rows;
}

int run_gt_boot(Platform& p) {
  Screen& screen = p.screen();
  try {
    // Read before the screen is touched, so a failure here shows the fatal message without a
    // banner.
    DisplayValues display = derive_display(read_monitor(p.drives), p.console.mono_adapter());
    screen.color(15, 0, 0);
    screen.cls();
    screen.cursor(false);
    auto rows = banner_rows();
    for (int r = 0; r < 5; ++r) {
      screen.locate(2 + r, 5);
      screen.color(12, 0);
      screen.print(rows[r].first);
      screen.color(display.frame, 0);
      screen.print(rows[r].second);
    }
    screen.color(15);
    // Drawn after the letters: the box's right border stands in column 78 (3+74+1), where the
    // banner's last blank was printed and would otherwise wipe it out.
    draw_box(screen, 1, 3, 74, 5);
    draw_box(screen, 9, 14, 52, 13);
    screen.color(display.frame);
    draw_box(screen, 10, 28, 23, 4);
    screen.color(15);
    screen.locate(11, 46);
    screen.print("TM");
    screen.locate(12, 36);
    screen.print("Vardellion");
    screen.color(14);
    screen.locate(14, 37);
    screen.print("[Disk B]");
    screen.color(10);
    screen.locate(17, 25);
    screen.print("\xC4\xC4 Loading Table Data Entry \xC4\xC4");
    screen.color(12);
    screen.locate(21, 34);
    screen.print("[Please Wait]");
    screen.locate(21, 1);
    p.console.pause(300);
    p.launcher.start("GT-PASS0");
  } catch (const BasicError&) {
    p.console.beep();
    p.console.beep();
    screen.color(12);
    screen.locate(21, 19);
    screen.print("\xC4\xC4\xC4 Fatal System Error .. Unable to Load \xC4\xC4\xC4");
    screen.locate(22, 1);
    screen.color(15);
  }
  // The handler falls through to here, so a failed load ends with status 1.
  return 1;
}

}  // namespace gt
