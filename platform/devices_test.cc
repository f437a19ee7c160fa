// Tests of the output devices: print files, printer commands, the screen
// device and the printer faults a program must survive.
#include "platform/devices.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/basic_error.h"
#include "platform/drives.h"
#include "platform/fake/headless.h"
#include "platform/screen.h"

namespace gt {
namespace {

namespace fs = std::filesystem;

// Read in binary, so CR LF pairs compare byte for byte. A file that cannot be opened gives "", so
// absence has to be checked with fs::exists.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using fake::error_of;

// Member order matters: drives is built from tmp_ and faults, and devices keeps references to
// drives and screen.
class DevicesTest : public ::testing::Test {
 protected:
  std::string path(const std::string& rel) const { return tmp_.path() + "/" + rel; }
  // Devices whose printer 1 is the command `command`.
  Devices& with_printer(const std::string& command) {
    DriveMap map = DriveMap::all_on(tmp_.path());
    map.printer_cmds[0] = command;
    // The same fault plan serves these drives. A printer opened after an earlier call refers to
    // the Drives replaced here, so it must not be written to any more.
    command_drives_ = std::make_unique<Drives>(map, &faults);
    command_devices_ = std::make_unique<Devices>(*command_drives_, screen);
    return *command_devices_;
  }

  fake::TempDir tmp_;
  FaultPlan faults;
  Drives drives{DriveMap::all_on(tmp_.path()), &faults};
  Screen screen;
  Devices devices{drives, screen};
  std::unique_ptr<Drives> command_drives_;
  std::unique_ptr<Devices> command_devices_;
};

TEST_F(DevicesTest, PrintersAppendToTheirPrintFiles) {
  // Each temporary device is gone at the end of its statement, so the second opening shows that a
  // print file is added to, not truncated.
  devices.open("LPT1:")->write("LINE 1\r\n");
  devices.open("lpt1:")->write("LINE 2\r\n");
  auto third = devices.open("Lpt3:");
  third->write("A");
  third->write("B\r\n");
  EXPECT_EQ(slurp(path("LPT1.PRN")), "LINE 1\r\nLINE 2\r\n");
  EXPECT_EQ(slurp(path("LPT3.PRN")), "AB\r\n");
  EXPECT_FALSE(fs::exists(path("LPT2.PRN")));
}

TEST_F(DevicesTest, ScreenDeviceWritesAtTheCursorWithCrLfLines) {
  screen.locate(2, 5);
  auto scrn = devices.open("scrn:");
  scrn->write("AB\r\nCD");
  // This CR ends row 3. The LF opening the next write belongs to it and is dropped, so EF lands on
  // row 4, not row 5.
  scrn->write("\r");
  scrn->write("\nEF");
  EXPECT_EQ(screen.row_text(2).substr(0, 6), "    AB");
  EXPECT_EQ(screen.row_text(3).substr(0, 2), "CD");
  EXPECT_EQ(screen.row_text(4).substr(0, 3), "EF ");
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.col(), 3);
}

TEST_F(DevicesTest, OtherNamesAreUnavailable) {
  for (const char* name :
       {"LPT4:", "LPT0:", "COM1:", "CON:", "LPT1", "SCRN", "", "B:LPT1:", "LPT1:X", "LPT1.PRN"}) {
    EXPECT_EQ(error_of([&] { devices.open(name); }), 68) << name;
  }
}

TEST_F(DevicesTest, InjectedPrinterFaults) {
  // A fault armed without a count is expected to hit one operation only: the next opening
  // succeeds.
  faults.arm(FileOp::kDeviceOpen, 68);
  EXPECT_EQ(error_of([&] { devices.open("LPT1:"); }), 68);
  auto lpt1 = devices.open("LPT1:");

  faults.arm(FileOp::kDeviceWrite, 24);
  EXPECT_EQ(error_of([&] { lpt1->write("LOST"); }), 24);
  lpt1->write("RETRIED");

  // This fault lasts, but only for names matching LPT2, so printer 1 still prints.
  faults.arm(FileOp::kDeviceWrite, 27, FaultPlan::kAlways, "LPT2");
  auto lpt2 = devices.open("LPT2:");
  EXPECT_EQ(error_of([&] { lpt2->write("X"); }), 27);
  lpt1->write(".");

  // Raised in Drives::append, beneath the device's own check; FilePrinter::write turns the 61 into
  // 27.
  faults.arm(FileOp::kAppend, 61);  // a full disk: the printer is not ready
  EXPECT_EQ(error_of([&] { lpt1->write("FULL"); }), 27);

  faults.clear();
  faults.arm(FileOp::kDeviceWrite, 24);
  auto scrn = devices.open("SCRN:");
  EXPECT_EQ(error_of([&] { scrn->write("X"); }), 24);

  // Neither LOST nor FULL left a byte behind, so a program can simply retry.
  EXPECT_EQ(slurp(path("LPT1.PRN")), "RETRIED.");
  EXPECT_FALSE(fs::exists(path("LPT2.PRN")));
  EXPECT_EQ(screen.row_text(1).substr(0, 1), " ");
}

TEST_F(DevicesTest, ReadOnlyPrintFileIsAPrinterNotReady) {
  std::ofstream(path("LPT1.PRN")) << "old";
  // Drives goes by the permission bits, so the write is refused even for a user the host would let
  // through. Opening still succeeds, because the file is first touched by a write.
  fs::permissions(path("LPT1.PRN"), fs::perms::owner_read);
  auto lpt1 = devices.open("LPT1:");
  EXPECT_EQ(error_of([&] { lpt1->write("X"); }), 27);
  EXPECT_EQ(slurp(path("LPT1.PRN")), "old");
  fs::permissions(path("LPT1.PRN"), fs::perms::owner_read | fs::perms::owner_write);
  lpt1->write("X");  // seen to: the same device prints again
  EXPECT_EQ(slurp(path("LPT1.PRN")), "oldX");
}

TEST_F(DevicesTest, CommandPrinterFeedsTheCommand) {
  // The second prefix makes the look-up pass over an assignment and find cat as the program.
  for (const char* prefix : {"", "LC_ALL=C "}) {
    std::string out = path("spool.out");
    {
      // Leaving this scope closes the pipe and waits for cat to end, so the file is complete when
      // it is read below.
      auto lpt1 = with_printer(std::string(prefix) + "cat > '" + out + "'").open("LPT1:");
      lpt1->write("HELLO\r\n");
      lpt1->write("WORLD\r\n");
    }
    EXPECT_EQ(slurp(out), "HELLO\r\nWORLD\r\n") << prefix;
  }
  EXPECT_FALSE(fs::exists(path("LPT1.PRN")));
}

TEST_F(DevicesTest, CommandThatCannotStartIsUnavailable) {
  // In turn: a word not on PATH, a path that names no program, and a command with no word at all.
  for (const char* command : {"no-such-spooler-gt -P office", "/nonexistent/lpr", "   "}) {
    EXPECT_EQ(error_of([&] { with_printer(command).open("LPT1:"); }), 68) << command;
  }
}

// SIGPIPE with its default action, which ends the process, for one test.
class DefaultSigpipe {
 public:
  DefaultSigpipe() { old_ = ::signal(SIGPIPE, SIG_DFL); }
  ~DefaultSigpipe() { ::signal(SIGPIPE, old_); }

 private:
  sighandler_t old_;
};

TEST_F(DevicesTest, CommandThatEndsAtOnceTimesOutWithoutSigpipe) {
  DefaultSigpipe fatal_sigpipe;
  auto lpt1 = with_printer("true").open("LPT1:");
  // More than a pipe holds, so the write waits until the command has ended.
  std::string page(1 << 20, 'x');
  EXPECT_EQ(error_of([&] { lpt1->write(page); }), 24);
  // The command is long gone, so this write fails at once with EPIPE, which is also 24.
  EXPECT_EQ(error_of([&] { lpt1->write("again"); }), 24);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(DevicesTest, CommandThatStopsTakingOutputTimesOut) {
  auto began = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  };
  {
    // sleep never reads its input and outlasts both waits, 3 s in the write and 3 s in closing, so
    // the whole test must take under 2 * 3 + 2 = 8 s.
    auto lpt1 = with_printer("sleep 30").open("LPT1:");
    lpt1->write("A SHORT LINE\r\n");  // the pipe holds it
    EXPECT_LT(seconds(), 1.0);
    std::string page(1 << 20, 'x');
    // The pipe takes the first part of the page; the time limit runs from the last bytes accepted.
    EXPECT_EQ(error_of([&] { lpt1->write(page); }), 24);
    EXPECT_GE(seconds(), kPrinterTimeoutMs / 1000.0);
    EXPECT_LT(seconds(), kPrinterTimeoutMs / 1000.0 + 2);
  }
  // Closing waits for the command no longer than that either.
  EXPECT_LT(seconds(), 2 * kPrinterTimeoutMs / 1000.0 + 2);
}

}  // namespace
}  // namespace gt
