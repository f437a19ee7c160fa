// Parsing compiled terminfo entries built here byte by byte, finding them in
// a directory tree, and reading the system's own xterm entry.
#include "platform/terminal/terminfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/fake/headless.h"

namespace gt::term {
namespace {

// Low byte first, as le16() reads it; -1 becomes FF FF.
void put16(std::string& b, int v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}

// A compiled entry with the given colours and string capabilities; -2 as an
// offset marks a cancelled capability.
std::string entry(bool wide_numbers, int colors, const std::map<int, std::string>& caps,
                  int cancelled = -1) {
  const std::string names = "test|a test terminal";
  // Just large enough for the tests: 15 numbers include index 13, the colours, and 170 strings
  // include kKeyEnd at 164.
  const int bools = 3, numbers = 15, strings = 170;
  std::string table;
  // Capabilities that are not in caps keep -1, the mark for absent.
  std::vector<int> offsets(strings, -1);
  for (const auto& [index, text] : caps) {
    offsets[index] = static_cast<int>(table.size());
    table += text + '\0';
  }
  if (cancelled >= 0) offsets[cancelled] = -2;
  std::string b;
  put16(b, wide_numbers ? 01036 : 0432);
  put16(b, static_cast<int>(names.size() + 1));
  put16(b, bools);
  put16(b, numbers);
  put16(b, strings);
  put16(b, static_cast<int>(table.size()));
  b += names + '\0';
  b += std::string(bools, '\1');
  // The same padding rule as in the parser. The header, 21 name bytes and 3 flags make 36, so with
  // this name no byte is added.
  if (b.size() % 2) b += '\0';
  for (int i = 0; i < numbers; ++i) {
    int v = i == 13 ? colors : -1;
    put16(b, v);
    // The upper half of a 32-bit number: FFFF carries the sign of -1 on, and 0 completes a small
    // value such as 256.
    if (wide_numbers) put16(b, v < 0 ? 0xFFFF : 0);
  }
  for (int o : offsets) put16(b, o);
  // The table comes last, so damage to the end of an entry hits its strings.
  return b + table;
}

TEST(Terminfo, ParsesBothNumberFormats) {
  for (bool wide : {false, true}) {
    // 256 is used for the wide format because it needs more than one byte, which checks the byte
    // order too.
    auto info = parse_terminfo(entry(
        wide, wide ? 256 : 8, {{cap::kKeyUp, "\x1bOA"}, {cap::kKeyEnd, "\x1b[4~"}}, cap::kKeyHome));
    ASSERT_TRUE(info) << wide;
    EXPECT_EQ(info->colors, wide ? 256 : 8);
    EXPECT_EQ(info->string_cap(cap::kKeyUp), "\x1bOA");
    EXPECT_EQ(info->string_cap(cap::kKeyEnd), "\x1b[4~");
    EXPECT_EQ(info->string_cap(cap::kKeyHome), "") << "cancelled";
    EXPECT_EQ(info->string_cap(cap::kKeyDown), "") << "absent";
    EXPECT_EQ(info->string_cap(500), "") << "beyond the entry";
  }
}

TEST(Terminfo, RejectsWhatIsNotAnEntry) {
  std::string good = entry(false, 8, {{cap::kKeyUp, "\x1bOA"}});
  EXPECT_FALSE(parse_terminfo(""));
  // The table holds only the four bytes of the up key with its NUL. Three fewer leave it shorter
  // than the header says.
  EXPECT_FALSE(parse_terminfo(good.substr(0, good.size() - 3))) << "cut short";
  std::string bad_magic = good;
  // Only the low byte changes, giving 0x0178, which matches neither magic number.
  bad_magic[0] = 'x';
  EXPECT_FALSE(parse_terminfo(bad_magic));
  std::string unterminated = good;
  // Overwrites the NUL of the only string. All the sizes still fit, so the rejection comes from
  // the search for the string's end.
  unterminated.back() = 'A';
  EXPECT_FALSE(parse_terminfo(unterminated));
}

TEST(Terminfo, FindsEntriesByLetterOrHexDirectoryInOrder) {
  fake::TempDir first, second;
  // 74 is the hex code of 't'. The first folder is still empty, so the search has to go on to the
  // second.
  std::filesystem::create_directories(second.path() + "/74");
  std::ofstream(second.path() + "/74/test", std::ios::binary) << entry(false, 16, {});
  EXPECT_EQ(load_terminfo("test", {first.path(), second.path()})->colors, 16);
  // Both folders now have the entry, and the different colour counts, 2 and 16, show which one was
  // read.
  std::filesystem::create_directories(first.path() + "/t");
  std::ofstream(first.path() + "/t/test", std::ios::binary) << entry(false, 2, {});
  EXPECT_EQ(load_terminfo("test", {first.path(), second.path()})->colors, 2);
  EXPECT_FALSE(load_terminfo("nosuch", {first.path(), second.path()}));
  // That path leads to a file that exists, so only the check on the name can refuse it.
  EXPECT_FALSE(load_terminfo("../t/test", {first.path()})) << "a name is not a path";
}

TEST(Terminfo, ReadsTheSystemXtermEntry) {
  // The places are fixed here rather than taken from terminfo_dirs(), so the user's own entries
  // and environment cannot change the result.
  auto info = load_terminfo("xterm", {"/lib/terminfo", "/usr/share/terminfo"});
  if (!info) GTEST_SKIP() << "no xterm entry on this system";
  EXPECT_EQ(info->colors, 8);
  EXPECT_EQ(info->string_cap(cap::kKeyUp), "\x1bOA");
  EXPECT_EQ(info->string_cap(cap::kKeyF1), "\x1bOP");
  EXPECT_EQ(info->string_cap(cap::kKeyDc), "\x1b[3~");
}

}  // namespace
}  // namespace gt::term
