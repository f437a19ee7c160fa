// The hand-over file: what one program writes, the next finds and takes.
#include "platform/terminal/handover.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "platform/keys.h"

namespace gt::term {
namespace {

// fcntl() fails with -1 on a closed descriptor.
bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// Fills the screen model, the shown state, the shell settings and both key buffers, then follows
// them through the file and back within one process, with no execv.
TEST(Handover, WhatIsWrittenIsFoundAndTakenOnce) {
  Handover h;
  Screen s;
  s.color(14, 1, 3);
  s.locate(12, 30);
  s.print("Generating...");
  s.cursor(true);
  s.cursor_shape(4, 7);
  h.model = s.state();
  h.shown.cells[0][0] = {'Z', 0x4F};
  h.shown.valid = true;
  h.shown.size = {30, 100};
  h.shown.cur_row = 11;
  h.shown.cur_col = 42;
  h.shown.pen = pen_for(0x1E, ColorMode::kSixteen);
  h.shown.pen_known = true;
  h.shown.cursor_shape = 4;
  h.shell.c_lflag = ICANON | ECHO;
  h.shell.c_cc[VINTR] = 3;
  h.set_keys("a" + key::extended(key::kF1), "\x1b[1");

  int fd = write_handover(h);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "it must survive execv";

  std::optional<Handover> got = take_handover();
  ASSERT_TRUE(got);
  EXPECT_FALSE(is_open(fd)) << "the taker closes it";
  EXPECT_EQ(got->model, h.model);
  EXPECT_EQ(std::memcmp(&got->shown, &h.shown, sizeof h.shown), 0);
  EXPECT_EQ(got->shell.c_lflag, h.shell.c_lflag);
  EXPECT_EQ(got->shell.c_cc[VINTR], 3);
  EXPECT_EQ(got->queued_keys(), "a" + key::extended(key::kF1));
  EXPECT_EQ(got->pending_bytes(), "\x1b[1");
  // The first call closed the descriptor, so the search by name comes up empty.
  EXPECT_FALSE(take_handover()) << "nothing left for a second look";
}

TEST(Handover, AFileOfAnotherLayoutIsNotTakenButClosed) {
  int fd = ::memfd_create(kHandoverName, 0);
  ASSERT_GE(fd, 0);
  // 16 is the room of the two 64-bit fields in front of the state, so the junk is about as long as
  // a real file, but its magic number is wrong.
  std::string junk(sizeof(Handover) + 16, 'x');
  ASSERT_EQ(::write(fd, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
  EXPECT_FALSE(take_handover());
  EXPECT_FALSE(is_open(fd));
}

TEST(Handover, OtherMemoryFilesAreLeftAlone) {
  // The name begins with the real one, so comparing only the beginning would take it by mistake.
  int other = ::memfd_create("gt-screen-handover-not", 0);
  ASSERT_GE(other, 0);
  EXPECT_FALSE(take_handover());
  EXPECT_TRUE(is_open(other));
  ::close(other);
}

TEST(Handover, KeysThatDoNotFitAreCutBetweenKeys) {
  // The single "a" makes the length odd. 127 extended keys then fill 255 bytes, and the next one
  // would straddle the limit of 256.
  std::string keys = "a";
  while (keys.size() < kMaxCarriedKeys + 10) keys += key::extended(key::kUp);
  Handover h;
  h.set_keys(keys, "");
  EXPECT_EQ(h.keys_size, kMaxCarriedKeys - 1) << "the extended key at the edge stays whole";
  EXPECT_EQ(h.queued_keys(), keys.substr(0, kMaxCarriedKeys - 1));
}

TEST(Handover, ProgramsOfThisBuildAreRecognisedByTheirMark) {
  // This is the running test program itself; the path further down that does not exist gives false
  // because it cannot be opened.
  EXPECT_TRUE(takes_handover("/proc/self/exe"));  // the test binary links the hand-over
  EXPECT_FALSE(takes_handover("/bin/sh"));
  EXPECT_FALSE(takes_handover("/nonexistent/program"));
}

}  // namespace
}  // namespace gt::term
