// The disk command prompt, on drives that lie below a folder of their own.
#include "define/disk_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/headless.h"

namespace gt {
namespace {

namespace fs = std::filesystem;

/// Every drive on root/drive, so that root itself lies outside them.
class DiskCommand : public ::testing::Test {
 protected:
  // The comma expression creates the directory before its path is stored, so it exists when the
  // drives are mapped to it. This relies on the member order root, drive_dir, h.
  DiskCommand()
      : drive_dir((fs::create_directory(fs::path(root.path()) / "drive"),
                   (fs::path(root.path()) / "drive").string())),
        h(DriveMap::all_on(drive_dir)) {
    put(drive_dir + "/STOCK.TSC");
    put(drive_dir + "/STOCK.BAS");
    put(drive_dir + "/PARTS.TSC");
    // Lies one level above the drives, as the file that no command may reach.
    put(root.path() + "/VICTIM.TSC");
  }
  static void put(const std::string& path) { std::ofstream(path) << "x"; }
  bool on_drive(const std::string& name) { return fs::exists(drive_dir + "/" + name); }
  // Cuts the trailing blanks. On a blank row find_last_not_of gives npos, and adding 1 wraps to 0,
  // so the result is empty.
  std::string row(int r) {
    std::string s = h.screen().row_text(r);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  /// Runs the prompt with `keys`; true when it ended with EXIT.
  bool prompt(const std::string& keys) {
    // The keys must include a Q or EXIT at the end, as nothing else leaves the prompt normally.
    h.console.type(keys);
    try {
      disk_command_prompt(stage);
    } catch (const ExitCommand&) {
      return true;
    }
    return false;
  }

  fake::TempDir root;
  std::string drive_dir;
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
};

TEST_F(DiskCommand, PromptAndQuit) {
  EXPECT_FALSE(prompt("q\r"));
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), "{B1.000} Enter Disk Command or 'Q' to Quit -Q");
  EXPECT_EQ(h.screen().at(2, 1).attr, make_attr(10, 0));
  EXPECT_EQ(h.screen().border(), 0);
  // The first letter decides, so QUIT works like Q.
  EXPECT_FALSE(prompt("QUIT\r"));  // any command starting with Q
}

TEST_F(DiskCommand, KillDeletesTheFilesNamed) {
  EXPECT_FALSE(prompt("k b:*.tsc\rQ\r"));
  EXPECT_EQ(row(4), "Ok.");
  EXPECT_EQ(h.screen().at(4, 1).attr, make_attr(14, 0));
  EXPECT_FALSE(on_drive("STOCK.TSC"));
  EXPECT_FALSE(on_drive("PARTS.TSC"));
  EXPECT_TRUE(on_drive("STOCK.BAS"));
  // The screen is not cleared after a command: "Ok." is in row 4, and the next prompt follows in
  // row 6 after a blank row.
  EXPECT_EQ(row(6), "{B1.000} Enter Disk Command or 'Q' to Quit -Q");
  EXPECT_EQ(h.console.beeps, 0);
}

TEST_F(DiskCommand, FilesListsTheMatchingNames) {
  EXPECT_FALSE(prompt("F *.TSC\rQ\r"));
  // Names are padded to 13 characters, so the second starts in column 14.
  EXPECT_EQ(row(5), "PARTS.TSC    STOCK.TSC");
  EXPECT_EQ(row(7), "Ok.");
  h.console.type("F B:\rQ\r");  // a bare drive: all of its files
  disk_command_prompt(stage);
  EXPECT_EQ(row(5), "PARTS.TSC    STOCK.BAS    STOCK.TSC");
  // FILES has no blank and so no argument, and the listing falls back to *.*.
  h.console.type("FILES\rQ\r");  // no argument: the current directory
  disk_command_prompt(stage);
  EXPECT_EQ(row(5), "PARTS.TSC    STOCK.BAS    STOCK.TSC");
}

// Failing commands and unknown words must look the same. EXITNOW is among them because EXIT has to
// match in full, unlike Q, K and F.
TEST_F(DiskCommand, FailuresAndUnknownCommandsAreCommandErrors) {
  for (const char* command : {"K", "K ", "K NOSUCH.*", "F *.XYZ", "HELLO", "EXITNOW", "F E:\\NO\\",
                              "K F:X", "K B:BAD*NAME?.A.B"}) {
    int beeps = h.console.beeps;
    EXPECT_FALSE(prompt(std::string(command) + "\rQ\r")) << command;
    EXPECT_EQ(row(4), "Command Error.") << command;
    EXPECT_EQ(h.console.beeps, beeps + 1) << command;
  }
  EXPECT_TRUE(on_drive("STOCK.TSC"));
}

TEST_F(DiskCommand, NothingOutsideTheDrivesIsReached) {
  EXPECT_FALSE(prompt("K ..\\VICTIM.TSC\rK ../*.TSC\rK B:\\..\\..\\*.*\rQ\r"));
  EXPECT_TRUE(fs::exists(root.path() + "/VICTIM.TSC"));
  h.console.type("F ..\\*.*\rQ\r");
  disk_command_prompt(stage);
  EXPECT_EQ(row(5), "");  // the drive is empty now: not even the file above it is listed
  EXPECT_EQ(row(4), "Command Error.");
}

// The error would still be in row 4 if the empty answer had not cleared the screen, and the prompt
// would not be back in row 2.
TEST_F(DiskCommand, AnEmptyCommandClearsTheScreenAndAsksAgain) {
  h.console.type("XYZ\r\rQ\r");
  disk_command_prompt(stage);
  EXPECT_EQ(row(2), "{B1.000} Enter Disk Command or 'Q' to Quit -Q");
  EXPECT_EQ(row(4), "");
}

TEST_F(DiskCommand, ExitEndsTheStage) {
  EXPECT_TRUE(prompt("exit\r"));
  EXPECT_TRUE(on_drive("STOCK.TSC"));
}

// The comma and the quote beep once each during the entry. Q itself makes no sound, so the count
// of 2 comes from them.
TEST_F(DiskCommand, CommandsRefuseCommasAndQuotes) {
  EXPECT_FALSE(prompt("Q,\"\r"));
  EXPECT_EQ(h.console.beeps, 2);
}

}  // namespace
}  // namespace gt
