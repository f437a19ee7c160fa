// Loading saved table screens: good, missing, damaged, and after a disk fault.
#include "define/saved_screen.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"

namespace gt {
namespace {

// saved is the expected result: a test formats it into file bytes, puts them on the fake drive,
// loads them through the stage and compares def with it. Rows, beeps and pauses are read from h
// afterwards.
class SavedScreen : public ::testing::Test {
 protected:
  SavedScreen() {
    saved.name = "PARTS";
    saved.heading = "PARTS LIST";
    saved.heading_colour = 12;
    saved.border_colour = 4;
    saved.line_colour[0] = 11;
    saved.line_text[0] = "  PART >####";
    saved.line_colour[5] = 13;
    saved.line_text[5] = "NAME ?XXXX";
  }
  bool load(const std::string& file) { return load_saved_screen(stage, file, def); }
  std::string row(int r) { return h.screen().row_text(r); }

  // Declared before stage, which is built on it.
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  Definition def;
  TableScreen saved;
};

TEST_F(SavedScreen, LoadsTheScreenAndTakesTheHeadingColourAsTextColour) {
  h.put_file("PARTS.TSC", format_table_screen(saved));
  ASSERT_TRUE(load("B:PARTS.TSC"));
  EXPECT_EQ(def.screen, saved);
  EXPECT_EQ(def.text_colour, 12);
  // A heading colour of 0 leaves the text colour alone, so the 15 set below must survive this
  // load.
  saved.heading_colour = 0;
  h.put_file("PARTS.TSC", format_table_screen(saved));
  def.text_colour = 15;
  ASSERT_TRUE(load("B:PARTS.TSC"));
  EXPECT_EQ(def.text_colour, 15);
}

TEST_F(SavedScreen, MissingShortOrDamagedFilesAreProgramNotFound) {
  std::string good = format_table_screen(saved);
  std::string long_heading = good;
  long_heading.replace(long_heading.find("PARTS LIST"), 10, std::string(70, 'H'));
  std::string bad_colour = good;
  // The replacement has the same length, so the colour value is the one thing wrong.
  bad_colour.replace(bad_colour.find(" 12 "), 4, " 99 ");
  const std::string files[] = {
      "",                               // empty
      good.substr(0, good.size() / 2),  // short
      long_heading,
      bad_colour,
      "PARTS\r\n\x01\x02\x03\r\n",
      std::string(200000, 'Z'),  // huge
  };
  for (const std::string& bytes : files) {
    h.put_file("PARTS.TSC", bytes);
    // A fresh definition lets the last check of the loop show that the failed load assigned no
    // screen.
    def = Definition{};
    // Text on row 21 shows whether the clearing reaches below the message row.
    h.screen().locate(21, 1);
    h.screen().print("left over");
    int beeps = h.console.beeps, pauses = h.console.pauses;
    EXPECT_FALSE(load("B:PARTS.TSC")) << bytes.size();
    // 27 blanks put the 23-character message at column 28, and 30 more fill the row to 80.
    EXPECT_EQ(row(20), std::string(27, ' ') + "** Program Not Found **" + std::string(30, ' '));
    EXPECT_EQ(h.screen().at(20, 28).attr & 15, 12);
    EXPECT_EQ(row(21), std::string(80, ' '));
    EXPECT_EQ(h.console.beeps, beeps + 1);
    EXPECT_EQ(h.console.pauses, pauses + 1);
    EXPECT_EQ(def.screen, TableScreen{});
  }
  EXPECT_FALSE(load("B:NOSUCH.TSC"));
  EXPECT_EQ(row(20).substr(27, 23), "** Program Not Found **");
}

TEST_F(SavedScreen, ADiskFaultIsRetriedAfterReturn) {
  h.put_file("PARTS.TSC", format_table_screen(saved));
  h.faults.arm(FileOp::kRead, err::kDiskNotReady, 1, "PARTS");
  // Return is queued beforehand, because the load does not come back until the error display is
  // answered.
  h.console.type("\r");
  ASSERT_TRUE(load("B:PARTS.TSC"));
  EXPECT_EQ(def.screen, saved);
  EXPECT_EQ(row(8).substr(27, 21), "( Conditional Abort )");
  // 00200 is the location that load_saved_screen passes to attempt.
  EXPECT_EQ(row(11).substr(0, 54), "*** Error .... Module: GT-PASS0 [01TB:071:00200]      ");
}

}  // namespace
}  // namespace gt
