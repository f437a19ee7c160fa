/*
 * Runs the loader on a headless platform and reads the resulting screen cell by cell. The cases
 * cover the banner's measurements, the full screen with its hand-over, the two ways to monochrome,
 * and the two failures that lead to the fatal message. Rows and columns count from 1 in at(),
 * while substr() on a row's text counts from 0, so column 46 is index 45.
 */
#include "start/gt_boot.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"

namespace gt {
namespace {

TEST(GtBoot, BannerRowsAre74ColumnsOfBlocksInTwoPieces) {
  for (const BannerRow& r : banner_rows()) {
    EXPECT_EQ(r.first.size() + r.second.size(), 74u);
    // 8+8+8+7+7 columns, each letter counted with its two blanks.
    EXPECT_EQ(r.first.size(), 38u);  // V A R D E and their gaps
    for (char c : r.first + r.second) EXPECT_TRUE(c == ' ' || c == '\xDB');
  }
}

TEST(GtBoot, DrawsTheBannerAndStartsTheDefinitionStage) {
  fake::HeadlessPlatform h;
  h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
  h.launcher.available = {"GT-PASS0"};
  EXPECT_EQ(h.run(run_gt_boot).started, "GT-PASS0");
  const Screen& s = h.screen();
  EXPECT_EQ(s.at(1, 3).ch, 201);
  // Box sizes are inner sizes: left column 3 plus 74 inner columns puts the right corner in column
  // 78.
  EXPECT_EQ(s.at(1, 78).ch, 187);
  EXPECT_EQ(s.at(4, 78).ch, 186);
  EXPECT_EQ(s.at(7, 3).ch, 200);
  EXPECT_EQ(s.at(2, 5).ch, 219);  // V starts in column 5
  // The low four bits of the attribute hold the foreground colour.
  EXPECT_EQ(s.at(2, 5).attr & 15, 12);
  // N begins 38+7+7+7+8 = 67 columns after column 5, and row 6 is the last of the five banner
  // rows.
  EXPECT_EQ(s.at(6, 72).attr & 15, 9);  // N in the frame colour
  EXPECT_EQ(s.at(6, 72).ch, 219);
  EXPECT_EQ(s.at(9, 14).ch, 201);
  EXPECT_EQ(s.at(9, 67).ch, 187);
  EXPECT_EQ(s.at(23, 67).ch, 188);
  EXPECT_EQ(s.at(10, 28).ch, 201);
  EXPECT_EQ(s.at(10, 28).attr & 15, 9);
  EXPECT_EQ(s.at(15, 52).ch, 188);
  EXPECT_EQ(s.at(14, 52).ch, 186);
  EXPECT_EQ(s.row_text(11).substr(45, 2), "TM");
  EXPECT_EQ(s.row_text(12).substr(35, 10), "Vardellion");
  EXPECT_EQ(s.row_text(14).substr(36, 8), "[Disk B]");
  EXPECT_EQ(s.at(14, 37).attr & 15, 14);
  EXPECT_EQ(s.row_text(17).substr(24, 30), "\xC4\xC4 Loading Table Data Entry \xC4\xC4");
  EXPECT_EQ(s.at(17, 25).attr & 15, 10);
  EXPECT_EQ(s.row_text(21).substr(33, 13), "[Please Wait]");
  EXPECT_EQ(s.row(), 21);
  EXPECT_EQ(s.col(), 1);
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(h.console.beeps, 0);
}

TEST(GtBoot, MonochromeUsesColour10ForTheSecondHalf) {
  // The first round forces monochrome through the file on a colour adapter, and the second has a
  // monochrome adapter with nothing forced; both must give colour 10.
  for (const char* config : {"-1 , 0 \r\n", " 0 , 0 \r\n"}) {
    fake::HeadlessPlatform h;
    h.console.mono = std::string(config) == " 0 , 0 \r\n";  // the adapter decides
    h.put_file("MONITOR.SYS", config);
    h.launcher.available = {"GT-PASS0"};
    h.run(run_gt_boot);
    EXPECT_EQ(h.screen().at(6, 72).attr & 15, 10) << config;
    EXPECT_EQ(h.screen().at(10, 28).attr & 15, 10) << config;
  }
}

TEST(GtBoot, FatalMessageWithoutConfigurationOrNextProgram) {
  // Without the file, reading the settings fails; with it, the launch fails because no program is
  // available.
  for (bool has_config : {false, true}) {
    fake::HeadlessPlatform h;
    if (has_config) h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
    fake::RunResult r = h.run(run_gt_boot);
    EXPECT_EQ(r.started, "");
    EXPECT_EQ(h.console.beeps, 2);
    EXPECT_EQ(h.screen().row_text(21).substr(18, 44),
              "\xC4\xC4\xC4 Fatal System Error .. Unable to Load \xC4\xC4\xC4");
    EXPECT_EQ(h.screen().at(21, 19).attr & 15, 12);
    EXPECT_EQ(h.screen().row(), 22);
    EXPECT_EQ(h.screen().fg(), 15);
    // With a configuration the banner stays under the message.
    EXPECT_EQ(h.screen().at(12, 36).ch == 'V', has_config);
  }
}

}  // namespace
}  // namespace gt
