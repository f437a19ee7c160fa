// Tests of the programs' clock: DATE$ and TIME$ entries, the offset kept in
// GT-CLOCK.SYS for the next program, and a damaged clock file.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/basic_error.h"
#include "platform/drives.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using fake::error_of;

// Each test gets its own temporary drive, a fault plan and a clock over a settable host time. The
// order of the members matters: tmp_ and faults have to exist before drives is built from them,
// and drives before clock. The clocks read host through this at every call, so a test moves time
// by changing that member.
class ClockTest : public ::testing::Test {
 protected:
  std::string clock_file() const { return tmp_.path() + "/" + kClockFile; }
  void put_clock_file(std::string_view bytes) const {
    std::ofstream out(clock_file(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read_clock_file() const {
    std::ifstream in(clock_file(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The clock of the next program on the same drive.
  Clock next_clock() {
    // The new clock has loaded nothing yet, so its first use reads the clock file.
    return Clock(drives, [this] { return host; });
  }

  fake::TempDir tmp_;
  FaultPlan faults;
  Drives drives{DriveMap::all_on(tmp_.path()), &faults};
  // 20809 whole days and 37800 seconds, the latter being 10 hours 30 minutes.
  std::int64_t host = 1797935400;  // 12-22-2026 10:30:00
  Clock clock{drives, [this] { return host; }};
};

TEST_F(ClockTest, FollowsTheHostClockWithoutAClockFile) {
  EXPECT_EQ(clock.date(), "12-22-2026");
  EXPECT_EQ(clock.time(), "10:30:00");
  host += 3661;
  EXPECT_EQ(clock.time(), "11:31:01");
  host = 0;
  EXPECT_EQ(clock.date(), "01-01-1970");
  EXPECT_EQ(clock.time(), "00:00:00");
  EXPECT_FALSE(fs::exists(clock_file()));
}

TEST_F(ClockTest, DateEntriesKeepTheTimeOfDay) {
  // Two-digit years turn at 80: 79 becomes 2079 and 80 becomes 1980. The year 2000 has a 29
  // February because it divides by 400.
  struct Case {
    const char* entry;
    const char* date;
  } cases[] = {
      {"1-2-86", "01-02-1986"},     {"12/31/1999", "12-31-1999"}, {"3/1-79", "03-01-2079"},
      {"07-04-80", "07-04-1980"},   {"1-1-00", "01-01-2000"},     {"2-29-2000", "02-29-2000"},
      {"02/29/2024", "02-29-2024"}, {"2-29-96", "02-29-1996"},    {"6-15-1980", "06-15-1980"},
      {"12-31-2099", "12-31-2099"}, {"4-30-01", "04-30-2001"},    {"1/31/2001", "01-31-2001"},
  };
  for (const Case& c : cases) {
    clock.set_date(c.entry);
    EXPECT_EQ(clock.date(), c.date) << c.entry;
    EXPECT_EQ(clock.time(), "10:30:00") << c.entry;
  }
}

TEST_F(ClockTest, RejectedDatesChangeNothing) {
  // 2-29-99 means 1999, which is no leap year. 001-01-2000 fails because a third digit follows the
  // two a month may have, and 1-1-123 because a year has two or four digits.
  for (const char* entry :
       {"13-1-2000",   "0-10-2000", "1-0-2000",  "1-32-2000", "4-31-2000", "2-30-2000",
        "2-29-2023",   "2-29-99",   "1-1-1979",  "1-1-2100",  "1-1-123",   "1-1-5",
        "1-1-12345",   " 1-1-2000", "1-1-2000 ", "1.1.2000",  "1-1-2000-", "",
        "001-01-2000", "1--1-2000", "a-1-2000",  "1-1",       "-1-1-2000", "1-1-+2000"}) {
    EXPECT_EQ(error_of([&] { clock.set_date(entry); }), 5) << entry;
  }
  EXPECT_EQ(clock.date(), "12-22-2026");
  EXPECT_EQ(clock.time(), "10:30:00");
  // The entry is checked in full before the offset is stored, so a refused one writes no file.
  EXPECT_FALSE(fs::exists(clock_file()));
}

TEST_F(ClockTest, TimeEntriesKeepTheDate) {
  clock.set_date("2-28-1999");
  struct Case {
    const char* entry;
    const char* time;
  } cases[] = {
      {"0", "00:00:00"},     {"23:59:59", "23:59:59"}, {"9:5", "09:05:00"}, {"7:08:9", "07:08:09"},
      {"12:30", "12:30:00"}, {"00:00:00", "00:00:00"}, {"23", "23:00:00"},
  };
  for (const Case& c : cases) {
    clock.set_time(c.entry);
    EXPECT_EQ(clock.time(), c.time) << c.entry;
    EXPECT_EQ(clock.date(), "02-28-1999") << c.entry;
  }
}

TEST_F(ClockTest, RejectedTimesChangeNothing) {
  // A colon commits the entry to another number, so 12: and 1:2: fail; 12.30 fails because text is
  // left after the hour.
  for (const char* entry : {"24", "12:60", "12:00:60", "12:", "12::00", "1:2:3:4", "", " 12", "12 ",
                            "123", "ab", "-1", "1:2:", ":30", "12.30", "1:234", "1:2:345"}) {
    EXPECT_EQ(error_of([&] { clock.set_time(entry); }), 5) << entry;
  }
  EXPECT_EQ(clock.time(), "10:30:00");
  EXPECT_FALSE(fs::exists(clock_file()));
}

TEST_F(ClockTest, SetClockKeepsRunningIntoTheNextDay) {
  clock.set_date("12-31-1999");
  clock.set_time("23:59:59");
  host += 1;
  EXPECT_EQ(clock.date(), "01-01-2000");
  EXPECT_EQ(clock.time(), "00:00:00");
  // From 1 January 2000, 59 days cover the 31 of January and 28 of February, which leads to the
  // 29th.
  host += 59 * 86400 + 3600;
  EXPECT_EQ(clock.date(), "02-29-2000");
  EXPECT_EQ(clock.time(), "01:00:00");
}

TEST_F(ClockTest, TheNextProgramReadsTheSameClock) {
  clock.set_date("1-2-1990");
  clock.set_time("8:00");
  host += 3600;
  Clock next = next_clock();
  EXPECT_EQ(next.date(), "01-02-1990");
  EXPECT_EQ(next.time(), "09:00:00");
  std::string text = read_clock_file();
  // Guards the substr below, whose start would wrap around for a text shorter than two characters.
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(fs::directory_iterator(tmp_.path())->path().filename(), kClockFile);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp_.path()), fs::directory_iterator()), 1);
}

TEST_F(ClockTest, TheClockFileIsReadAtTheFirstUseOnly) {
  put_clock_file("86400\r\n");  // written by another program after this one started
  EXPECT_EQ(clock.date(), "12-23-2026");
  // The offset of one day is loaded already, so this rewrite reaches only the clock made
  // afterwards.
  put_clock_file("0\r\n");
  EXPECT_EQ(clock.date(), "12-23-2026");
  EXPECT_EQ(next_clock().date(), "12-22-2026");
}

TEST_F(ClockTest, DamagedClockFileIsNoOffset) {
  // The s suffix keeps the NUL byte in the fourth text, where a plain C string would end. The
  // twenty nines exceed the 12 digits accepted, and a leading blank or plus sign is no digit.
  for (const std::string& bytes : {""s, "garbage\r\n"s, "12x\r\n"s, "\x00\x01\x02\xff"s, "-"s,
                                   "99999999999999999999\r\n"s, " 3600\r\n"s, "+3600\r\n"s}) {
    put_clock_file(bytes);
    EXPECT_EQ(next_clock().time(), "10:30:00") << bytes;
  }
  put_clock_file("-86400");
  EXPECT_EQ(next_clock().date(), "12-21-2026");
  // A bare line feed also ends the first line, and what follows it is ignored.
  put_clock_file("3600\nrest");
  EXPECT_EQ(next_clock().time(), "11:30:00");
}

TEST_F(ClockTest, ReadingTheClockFileLeavesInjectedFaultsForThePrograms) {
  put_clock_file("3600\r\n");
  // The clock opens the file itself instead of calling drives.read, so the armed fault still waits
  // for the read at the end of the test.
  faults.arm(FileOp::kRead, 72);
  EXPECT_EQ(clock.time(), "11:30:00");
  EXPECT_EQ(faults.fired(), 0);
  EXPECT_EQ(error_of([&] { drives.read(kClockFile); }), 72);
}

TEST_F(ClockTest, AFailedStoreKeepsTheClock) {
  faults.arm(FileOp::kWrite, 61);
  // The file is written before the offset in memory changes, so a failed write leaves both this
  // clock and the next one at the host time.
  EXPECT_EQ(error_of([&] { clock.set_date("1-1-2000"); }), 61);
  EXPECT_EQ(clock.date(), "12-22-2026");
  EXPECT_EQ(next_clock().date(), "12-22-2026");
  clock.set_date("1-1-2000");  // the retry
  EXPECT_EQ(next_clock().date(), "01-01-2000");
}

}  // namespace
}  // namespace gt
