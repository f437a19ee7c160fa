// The interpreter's command line for a generated program, and the delivery
// of what it printed.
#include "run/basic_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/fake/headless.h"
#include "platform/screen.h"

namespace gt {
namespace {

// Gives B: a directory of its own and D: one that is never created, so a single map covers a
// separate, a missing and several ordinary drives.
class BasicRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map = DriveMap::all_on(work.path());
    map.dirs[1] = work.path() + "/dev,C:x";  // a comma must not split the mount list
    ::mkdir(map.dirs[1].c_str(), 0700);
    map.dirs[3] = work.path() + "/missing";
  }
  void put(const std::string& dos, std::string_view bytes) { Drives(map).write(dos, bytes); }

  fake::TempDir work;
  DriveMap map;
  // This folder need not exist, since planning only puts its path into strings.
  const std::string scratch = "/s";
};

TEST_F(BasicRunTest, TheProgramRunsOnTheFirstDriveThatHoldsIt) {
  // Only B: has the file, so the search must pass A:, which is ready but does not hold it.
  put("B:STOCK.BAS", "10 END\r\n");
  BasicRun run = plan_basic_run(map, "stock", scratch);
  ASSERT_EQ(run.problem, "");
  // The order matters as well as the content. 1440 is kLongestRecord, kMaxFields * kCols, so a
  // change to either constant shows up here.
  std::vector<std::string> expect = {
      "pcbasic",
      "-t",
      "--border=0",
      "-q",
      "--sound=none",
      "--mount=A:/s/A,B:/s/B,C:/s/C,E:/s/E",  // D: is not ready: not mounted
      "--current-device=B:",
      "--max-reclen=1440",
      "--lpt1=FILE:/s/LPT1.OUT",
      "--lpt2=FILE:/s/LPT2.OUT",
      "--lpt3=FILE:/s/LPT3.OUT",
      "B:STOCK.BAS"};
  EXPECT_EQ(run.args, expect);
  // The real directories, the one with the comma included, appear only here; the mount list above
  // has just the /s paths.
  std::vector<std::pair<std::string, std::string>> links = {
      {"A", map.dirs[0]}, {"B", map.dirs[1]}, {"C", map.dirs[2]}, {"E", map.dirs[4]}};
  EXPECT_EQ(run.links, links);

  put("A:STOCK.BAS", "10 END\r\n");  // A: comes first
  run = plan_basic_run(map, "STOCK.BAS", scratch);
  // Index 6 is the current-device argument, so an option added before it in plan_basic_run moves
  // it.
  EXPECT_EQ(run.args[6], "--current-device=A:");
  EXPECT_EQ(run.args.back(), "A:STOCK.BAS");
}

TEST_F(BasicRunTest, AMissingProgramOrABadNameIsOneLine) {
  // The first name is valid but missing, so its message shows the completed file name. The others
  // fail earlier and are quoted just as typed.
  struct {
    const char* name;
    const char* problem;
  } cases[] = {
      {"STOCK", "there is no STOCK.BAS on drives A: to E:"},
      {"../STOCK", "\"../STOCK\" is not a program name"},
      {"A B", "\"A B\" is not a program name"},
      {"", "\"\" is not a program name"},
  };
  for (const auto& c : cases) {
    BasicRun run = plan_basic_run(map, c.name, scratch);
    EXPECT_EQ(run.problem, c.problem) << c.name;
    EXPECT_TRUE(run.args.empty()) << c.name;
  }
}

TEST_F(BasicRunTest, PrintoutsAreAppendedOrSentAsTheSuiteMapsThePrinters) {
  fake::TempDir captures;
  Drives capture_drive(DriveMap::all_on(captures.path()));
  capture_drive.write(capture_name(1), "REPORT\r\n");
  capture_drive.write(capture_name(2), "");  // nothing printed: nothing sent
  capture_drive.write(capture_name(3), "LIST\r\n");
  put("LPT1.PRN", "EARLIER\r\n");
  // Index 2 is LPT3:. The command gets the printout on its standard input, and its file lands in
  // the work folder, where drives can read it.
  map.printer_cmds[2] = "cat > " + work.path() + "/lpt3.out";
  Drives drives(map);
  Screen screen;
  Devices devices(drives, screen);
  EXPECT_EQ(deliver_printouts(capture_drive, devices), "");
  // The earlier line must survive: output is added to the .PRN file and does not replace it.
  EXPECT_EQ(drives.read("LPT1.PRN"), "EARLIER\r\nREPORT\r\n");
  EXPECT_FALSE(drives.exists("LPT2.PRN"));
  EXPECT_EQ(drives.read("LPT3.OUT"), "LIST\r\n");

  // LPT1: now has a command that cannot run. The captures are still in place, so delivery is tried
  // again, and the single line expected shows that LPT3: was still served after the failure.
  map.printer_cmds[0] = "no-such-spooler-here";
  Drives refusing(map);
  Devices refused(refusing, screen);
  EXPECT_EQ(deliver_printouts(capture_drive, refused),
            "the output for LPT1: could not be printed (error 68)\n");
}

}  // namespace
}  // namespace gt
