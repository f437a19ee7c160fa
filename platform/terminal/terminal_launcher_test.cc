// Looking programs up by their DOS names.
#include "platform/terminal/terminal_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/headless.h"

namespace gt::term {
namespace {

// The two folders play the parts of the executable's own directory (suite) and a $PATH element
// (bin), and the tests pass them in that order.
class FindProgram : public ::testing::Test {
 protected:
  std::string make(const fake::TempDir& dir, const std::string& name, bool executable = true) {
    std::string path = dir.path() + "/" + name;
    // The temporary stream is closed at the end of this statement, so the file exists when its
    // mode is set. The mode has to be set because a stream creates files without execute
    // permission.
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  fake::TempDir suite, bin;
};

TEST_F(FindProgram, SuiteProgramsByTheirExecutableName) {
  std::string pass1 = make(suite, "gt-pass1");
  EXPECT_EQ(find_program("GT-PASS1.BIN", {suite.path(), bin.path()}), pass1);
  EXPECT_EQ(find_program("gt-pass1", {suite.path(), bin.path()}), pass1);
  EXPECT_FALSE(find_program("GT-PASS2.BIN", {suite.path(), bin.path()}));
}

TEST_F(FindProgram, OutsideProgramsBesideTheSuiteThenOnThePath) {
  std::string on_path = make(bin, "hello");
  EXPECT_EQ(find_program("HELLO", {suite.path(), bin.path()}), on_path) << "in lower case";
  // The lower-case file in bin is still there, so this checks that the order of directories
  // outranks the order of names.
  std::string beside = make(suite, "HELLO");
  EXPECT_EQ(find_program("HELLO", {suite.path(), bin.path()}), beside) << "as given, beside";
  std::string demo = make(bin, "demo1");
  EXPECT_EQ(find_program("demo1", {suite.path(), bin.path()}), demo);
}

TEST_F(FindProgram, OnlyExecutableFilesCount) {
  // A file without the execute bit must not end the search: the copy in bin, further down the
  // list, is the expected result.
  make(suite, "gt-list", false);
  // A directory passes the access() check, so only the regular-file test keeps gt-show from being
  // found.
  std::filesystem::create_directory(suite.path() + "/gt-show");
  std::string list = make(bin, "gt-list");
  EXPECT_EQ(find_program("GT-LIST", {suite.path(), bin.path()}), list);
  EXPECT_FALSE(find_program("GT-SHOW", {suite.path()}));
  EXPECT_FALSE(find_program("", {suite.path()}));
  EXPECT_FALSE(find_program("../bin/gt-list", {suite.path()})) << "a name is not a path";
}

TEST(ProgramDirs, TheRunningExecutablesDirectoryComesFirst) {
  std::vector<std::string> dirs = program_dirs();
  ASSERT_FALSE(dirs.empty());
  // canonical() resolves the link just as readlink() does in program_dirs(), so both sides are the
  // real location.
  EXPECT_EQ(dirs.front(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
}

}  // namespace
}  // namespace gt::term
