// GT-PASS2 run headless: the progress display, the files it appends to,
// writes and replaces, the hand-over to GT-LIST, and its error screens.
#include "gen2/gt_pass2.h"

#include <gtest/gtest.h>

#include "common/handoff.h"
#include "common/text_values.h"
#include "gen1/test_table.h"
#include "gen2/pass2_code.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

// The images add up to 6 + 20 + 7 = 33 characters, the record width expected at the end of the
// parameter file.
const std::vector<gen1::FieldSpec> kStock{
    {"PART NUMBER", "######"}, {"DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"}, {"PRICE", "####.##"}};
// Stands for the first pass's output; it must still head the work file after a run and be its
// whole content after a failed one.
constexpr const char* kFirstPass = "1 REM \"STOCK.BAS\"\r\n";

// A headless disk holding valid inputs, from which a test removes or damages one file. The old
// STOCK.BAS is there to show that the pass leaves it alone.
struct Rig {
  explicit Rig(const TableVars& t) : table(t) {
    h.put_file("MONITOR.SYS", " 0 , 0 \r\n");
    h.put_file("DRIVER.TBL", format_driver_table({}));
    h.put_file("TB-VAR.TRN", format_table_vars(t));
    h.put_file("SUPER.EXM", kFirstPass);
    h.put_file("STOCK.BAS", "old program\r\n");
    h.launcher.available = {"GT-LIST.BIN"};
  }
  // Builds the text from the same generator the pass calls, so a comparison checks that the lines
  // are appended in order, not that the lines themselves are right.
  std::string expected_work() const {
    GenerationInput in;
    in.table = table;
    std::string work = kFirstPass;
    for (const gen2::Section& s : gen2::pass2_code(in).sections) work += text_lines(s.lines);
    return work;
  }
  TableVars table;
  fake::HeadlessPlatform h;
};

// The 48 characters are the fixed 32-character opening with the module name and the 16-character
// code in brackets.
std::string error_line(fake::HeadlessPlatform& h) { return h.screen().row_text(11).substr(0, 48); }

TEST(GtPass2, AppendsTheLinesWritesTheFilesAndStartsTheListing) {
  // The Large model is chosen so that the absence of a sort program can be checked below.
  TableVars t = gen1::make_table(kStock, true);
  // A flag other than zero shows that the short form carries it over.
  t.list_flag = 1;
  Rig rig(t);
  EXPECT_EQ(rig.h.run(run_gt_pass2).started, "GT-LIST.BIN");
  EXPECT_EQ(rig.h.file("SUPER.EXM"), rig.expected_work());
  // The last generated line is checked literally as well, since expected_work() would follow a
  // change in the generator.
  EXPECT_NE(rig.h.file("SUPER.EXM").find("\r\n32650 BEEP:GOTO 32600\r\n"), std::string::npos);
  // The first entry is the key: its prompt with the blank turned into a hyphen, six digit codes,
  // then colour 14, start 0 and length 6.
  EXPECT_TRUE(rig.h.file("STOCK.TPM").starts_with("PART-NUMBER>\r\n333333\r\n 14 , 0 , 6 \r\n"));
  EXPECT_EQ(rig.h.file("TB-VAR.TRN"), format_list_vars({1, "STOCK"}));
  EXPECT_FALSE(rig.h.has_file("STOCK-S.BAS"));  // the Large model's is the first pass's
  EXPECT_EQ(rig.h.file("STOCK.BAS"), "old program\r\n");
  const Screen& s = rig.h.screen();
  EXPECT_EQ(s.row_text(21).substr(0, 33), "Source Code Generation Complete. ");
  // Column 75 on the screen is index 74 in the row text.
  EXPECT_EQ(s.row_text(21).substr(74, 5), "*Exec");
  EXPECT_EQ(s.at(21, 1).attr, make_attr(14, 0));
  EXPECT_EQ(s.at(21, 75).attr, make_attr(10, 0));
  EXPECT_EQ(rig.h.console.beeps, 1);
}

// Compares the generated section titles with the flag off and on; the title has to match with its
// padding blanks.
TEST(GtPass2, RelationalSearchingAddsItsSectionOnly) {
  for (int relational : {0, -1}) {
    GenerationInput in;
    in.table = gen1::make_table(kStock);
    in.table.relational = relational;
    bool shown = false;
    for (const gen2::Section& s : gen2::pass2_code(in).sections) {
      shown = shown || s.title == "Relational Searches.             ";
    }
    EXPECT_EQ(shown, relational != 0);
  }
}

// Runs the pass up to the fatal error screen; nothing is started.
void run_to_fatal_screen(fake::HeadlessPlatform& h) {
  // The run is expected to end in ScriptEnded instead of returning, with the fatal screen still
  // displayed.
  h.console.type("x");
  EXPECT_THROW(h.run(run_gt_pass2), fake::ScriptEnded);
  EXPECT_EQ(h.screen().row_text(8).substr(30, 15), "( Fatal Error )");
}

// The code in brackets ends with the location number of the failed step: 100, 110 and 120 are the
// reads of the monitor, driver and table files. The middle number is the BASIC error, 53 for a
// file not found and 62 for reading past the end.
TEST(GtPass2, AMissingOrDamagedInputEndsOnTheFatalScreen) {
  struct Case {
    const char* file;
    std::string bytes;  // empty: the file is removed
    const char* error;
  } cases[] = {
      {"MONITOR.SYS", "", "[03TB:053:00100]"},
      {"DRIVER.TBL", "", "[03TB:053:00110]"},
      {"DRIVER.TBL", " 1 , 1 \r\n", "[03TB:062:00110]"},
      {"TB-VAR.TRN", "", "[03TB:053:00120]"},
      {"TB-VAR.TRN", "STOCK\r\n 6 \r\n", "[03TB:062:00120]"},
  };
  for (const Case& c : cases) {
    // A new rig per case, so damage to one file does not carry over into the next.
    Rig rig(gen1::make_table(kStock));
    if (c.bytes.empty()) {
      rig.h.drives.remove(c.file);
    } else {
      rig.h.put_file(c.file, c.bytes);
    }
    run_to_fatal_screen(rig.h);
    EXPECT_EQ(error_line(rig.h), std::string("*** Error .... Module: GT-PASS2 ") + c.error)
        << c.file;
    EXPECT_EQ(rig.h.screen().row_text(13).substr(0, 34), "*** Module GT-PASS2 Fatal Error # ")
        << c.file;
    // All inputs are read before the first write, so the existing files must come through a failed
    // read unchanged.
    EXPECT_EQ(rig.h.file("SUPER.EXM"), kFirstPass) << c.file;
    EXPECT_EQ(rig.h.file("STOCK.BAS"), "old program\r\n") << c.file;
    EXPECT_FALSE(rig.h.has_file("STOCK.TPM")) << c.file;
  }
}

TEST(GtPass2, ADiskErrorIsAConditionalAbortAndReturnRetries) {
  Rig rig(gen1::make_table(kStock, true));
  // The fault is armed for one write of the parameter file, so the attempt after Return goes
  // through.
  rig.h.faults.arm(FileOp::kWrite, 71, 1, "STOCK.TPM");
  rig.h.console.type("\r");
  EXPECT_EQ(rig.h.run(run_gt_pass2).started, "GT-LIST.BIN");
  EXPECT_EQ(rig.h.faults.fired(), 1);
  // Location 210 is the parameter file step; the message is still on the screen because the run
  // went on after the retry.
  EXPECT_EQ(error_line(rig.h), "*** Error .... Module: GT-PASS2 [03TB:071:00210]");
  EXPECT_TRUE(rig.h.file("STOCK.TPM").ends_with("*\r\n 0 \r\n 3 , 33 \r\n"));
  // The work file was already written when the fault struck, and the retry must not add the
  // sections a second time.
  EXPECT_EQ(rig.h.file("SUPER.EXM"), rig.expected_work());
}

}  // namespace
}  // namespace gt
