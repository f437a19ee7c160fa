// The programs generated for the STOCK table of the road through the suite
// (a heading, PART NUMBER >######, DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX and
// PRICE ?####.##; relational searching without dates), byte for byte
// against the golden files beside this test: the work file after each
// generation pass and the sort program of each model.  Any change to a
// generated line shows here.  After an intended change, rewrite them with
//   GT_UPDATE_GOLDEN=1 build/bin/gt_tests --gtest_filter='Golden.*'
// and read the difference before committing it.
//
// The demonstration's shipped program demo/PARTS.BAS is held to the same
// rule: it is regenerated from its table screen file demo/PARTS.TSC by the
// whole chain and must match byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/display_config.h"
#include "common/table_facts.h"
#include "define/definition.h"
#include "gen1/gt_pass1.h"
#include "gen2/gt_pass2.h"
#include "list/gt_list.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

const std::string kSourceDir = GT_SOURCE_DIR "/";

std::string source_file(const std::string& path) {
  std::ifstream in(kSourceDir + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Definition stock(bool large) {
  Definition d;
  d.screen.heading = "STOCK TABLE";
  d.screen.heading_colour = 14;
  const char* lines[] = {"PART NUMBER >######", "DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX",
                         "PRICE ?####.##"};
  for (int i = 0; i < 3; ++i) {
    d.screen.line_colour[i] = 14;
    d.screen.line_text[i] = lines[i];
  }
  d.options.name = d.options.data_name = "STOCK";
  d.options.relational = -1;
  d.options.large_model = large ? -1 : 0;
  EXPECT_FALSE(analyse_definition(d));
  return d;
}

class Golden : public ::testing::Test {
 protected:
  // Runs a generation pass on the hand-off of `d` and expects the next stage.
  void run(const Definition& d, Program pass, const std::string& next) {
    for (const auto& [name, bytes] : handoff_files(d)) h_.drives.write_anew(name, bytes);
    h_.drives.write_anew("MONITOR.SYS", format_monitor({}));
    h_.launcher.available = {"GT-PASS2.BIN", "GT-LIST.BIN"};
    ASSERT_EQ(h_.run(pass).started, next) << h_.console.dump();
  }

  // `golden` is a path in the source tree; a bare name is in tests/golden.
  void expect_golden(const std::string& golden, const std::string& host_file) {
    const std::string actual = h_.file(host_file);
    const std::string path =
        golden.find('/') == std::string::npos ? "tests/golden/" + golden : golden;
    if (std::getenv("GT_UPDATE_GOLDEN")) {
      std::ofstream(kSourceDir + path, std::ios::binary) << actual;
      return;
    }
    EXPECT_TRUE(source_file(path) == actual)
        << host_file << " differs from " << path
        << "; if the change is intended, rewrite the golden files (see golden_test.cc)";
  }

  fake::HeadlessPlatform h_;
};

TEST_F(Golden, NormalModelWorkFileAfterEachPassAndSortProgram) {
  const Definition d = stock(false);
  run(d, run_gt_pass1, "GT-PASS2.BIN");
  expect_golden("stock-pass1.exm", kWorkFile);
  run(d, run_gt_pass2, "GT-LIST.BIN");
  expect_golden("stock-pass2.exm", kWorkFile);
  expect_golden("stock-s-normal.bas", sort_program_file("STOCK"));
}

TEST_F(Golden, LargeModelSortProgram) {
  run(stock(true), run_gt_pass1, "GT-PASS2.BIN");
  expect_golden("stock-s-large.bas", sort_program_file("STOCK"));
}

TEST_F(Golden, DemonstrationProgramFromItsTableScreen) {
  Definition d;
  d.screen = parse_table_screen(source_file("demo/PARTS.TSC"));
  d.options.name = d.options.data_name = d.screen.name;
  ASSERT_FALSE(analyse_definition(d));
  run(d, run_gt_pass1, "GT-PASS2.BIN");
  run(d, run_gt_pass2, "GT-LIST.BIN");
  h_.launcher.available = {};
  ASSERT_EQ(h_.run(run_gt_list).status, 0) << h_.console.dump();
  expect_golden("demo/PARTS.BAS", program_file("PARTS"));
}

}  // namespace
}  // namespace gt
