/*
 * Checks the hand-off and monitor files for exact bytes, for values that survive writing and
 * reading, and for the BASIC error code that damage gives. sample_screen() and sample_vars() build
 * valid values which the tests then alter; the expected bytes and cut positions depend on them, so
 * a change there moves those too. The last test feeds truncated, altered and random bytes to four
 * of the parsers.
 */
#include "common/handoff.h"

#include <gtest/gtest.h>

#include "common/display_config.h"
#include "platform/basic_error.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

using fake::error_of;

TEST(Monitor, BytesAreExact) {
  EXPECT_EQ(format_monitor({-1, 47104}), "\x2D\x31\x20\x2C\x20\x34\x37\x31\x30\x34\x20\x0D\x0A");
  EXPECT_EQ(format_monitor({0, 0}), "\x20\x30\x20\x2C\x20\x30\x20\x0D\x0A");
}

TEST(Monitor, DamagedFilesFailAndGoodOnesRoundTrip) {
  fake::HeadlessPlatform h;
  // Nothing has been put on the drive yet, so the read gives 53, file not found.
  EXPECT_EQ(error_of([&] { read_monitor(h.drives); }), 53);
  h.put_file("MONITOR.SYS", "-1 , 47104 \r\n");
  DisplayConfig c = read_monitor(h.drives);
  EXPECT_EQ(c.force_mono, -1);
  EXPECT_EQ(c.segment, 47104);
  // The inputs fail in different ways, such as a missing second number or a flag of 99999 where
  // 32767 is the highest, so the test asks for a non-zero code and no particular one.
  for (const char* bad : {"", "-1", "\x01\x02\x03garbage", "99999 , 0 \r\n"}) {
    h.put_file("MONITOR.SYS", bad);
    EXPECT_NE(error_of([&] { read_monitor(h.drives); }), 0) << bad;
  }
  // 5 << 20 is five megabytes of digits with no separator. The first 256 of them already form a
  // number far out of range.
  h.put_file("MONITOR.SYS", std::string(5 << 20, '7'));  // huge: read is bounded
  EXPECT_NE(error_of([&] { read_monitor(h.drives); }), 0);
}

TEST(Monitor, DisplayValuesFollowTheFlagAndTheAdapter) {
  DisplayValues colour = derive_display({0, 0}, false);
  EXPECT_EQ(colour.frame, 9);
  EXPECT_EQ(colour.cursor_stop, 7);
  EXPECT_EQ(colour.bar_bg, 1);
  EXPECT_EQ(colour.segment, 0xB800);
  // 47104 is 0xB800, so the result shows the configured segment winning over the 0xB000 that
  // monochrome would give.
  DisplayValues forced = derive_display({-1, 47104}, false);
  EXPECT_EQ(forced.frame, 10);
  EXPECT_EQ(forced.cursor_stop, 14);
  EXPECT_EQ(forced.segment, 47104);
  DisplayValues adapter = derive_display({0, 0}, true);
  EXPECT_EQ(adapter.frame, 10);
  EXPECT_EQ(adapter.segment, 0xB000);
}

TEST(DriverTable, DefaultsGiveTheDocumentedBytes) {
  EXPECT_EQ(format_driver_table({}),
            "\x20\x31\x20\x2C\x20\x31\x20\x2C\x20\x38\x30\x20\x2C\x20\x30\x20\x2C\x20\x30\x20\x2C"
            "\x20\x30\x20\x0D\x0A"
            "B:\r\n");
}

TEST(DriverTable, RoundTripsAndRefusesDamage) {
  DriverTable t;
  // Each value differs from its default, as does the drive below, so one that was not written or
  // not read back would fail the comparison.
  t.print = {3, 0, 132, 27, 1, 1};
  t.drive = "D:";
  EXPECT_EQ(parse_driver_table(format_driver_table(t)), t);
  // In order: an empty file, too few numbers, unit 4 where 3 is the highest, a missing drive line,
  // and bytes that are not a number.
  for (const char* bad : {"", " 1 , 1 , 80 \r\n", " 4 , 1 , 80 , 0 , 0 , 0 \r\nB:\r\n",
                          " 1 , 1 , 80 , 0 , 0 , 0 \r\n", "\xff\xfe\x00\x01"}) {
    EXPECT_EQ(error_of([&] { parse_driver_table(bad); }), 62) << bad;
  }
}

TEST(DriverTable, ADriveOutsideAToEIsTakenAsB) {
  // "C:\X" begins like a valid drive and still falls back, because exactly two characters are
  // required.
  for (const char* drive : {"Z:", "../../etc", "B", "C:\\X", ""}) {
    std::string bytes = " 1 , 1 , 80 , 0 , 0 , 0 \r\n" + std::string(drive) + "\r\n";
    EXPECT_EQ(parse_driver_table(bytes).drive, "B:") << drive;
  }
  EXPECT_EQ(parse_driver_table(" 1 , 1 , 80 , 0 , 0 , 0 \r\nE:\r\n").drive, "E:");
}

TableScreen sample_screen() {
  TableScreen s;
  s.name = "STOCK";
  s.heading = "STOCK LIST";
  s.heading_colour = 14;
  s.border_colour = 1;
  s.line_colour[0] = 15;
  s.line_text[0] = "PART NUMBER >######";
  s.line_colour[2] = 11;
  s.line_text[2] = "   PRICE ?####.##";
  return s;
}

TEST(TableScreenFile, LayoutIsExact) {
  std::string bytes = format_table_screen(sample_screen());
  EXPECT_EQ(bytes.substr(0, 37), "STOCK\r\nSTOCK LIST\r\n 14 , 1 \r\n1, 15 \r\n");
  EXPECT_NE(bytes.find("\x31\x2C\x20\x31\x35\x20\x0D\x0A"), std::string::npos);
  EXPECT_NE(bytes.find("2, 0 \r\n\r\n3, 11 \r\n   PRICE ?####.##\r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "I, 0 \r\n\r\n");
}

TEST(TableScreenFile, RoundTripsWithEmptyTextsAndLeadingBlanks) {
  TableScreen s = sample_screen();
  EXPECT_EQ(parse_table_screen(format_table_screen(s)), s);
  s.heading.clear();
  s.heading_colour = 0;
  EXPECT_EQ(parse_table_screen(format_table_screen(s)), s);
}

TEST(TableScreenFile, DamageIsAShortFile) {
  std::string good = format_table_screen(sample_screen());
  std::string bad_colour = good;
  // 99 lies outside the colours 0 to 15. The replacement is as long as the original, so nothing
  // else in the file moves.
  bad_colour.replace(bad_colour.find(" 14 "), 4, " 99 ");
  std::string bad_text = good;
  bad_text.replace(bad_text.find("PART"), 4, "PA\"T");
  // The explicit length of the last entry keeps its zero byte; without it the string would end
  // there and be empty.
  for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), bad_colour,
                                 bad_text, std::string("\x00\x01\x02\x03\xff", 5)}) {
    EXPECT_EQ(error_of([&] { parse_table_screen(bad); }), 62);
  }
}

TableVars sample_vars() {
  TableVars v;
  v.name = "STOCK";
  v.key_width = 6;
  v.key_type = 0;
  v.record_width = 34;
  v.heading_colour = 15;
  v.heading = "STOCK";
  v.data_name = "STOCK";
  v.max_records = 5000;
  v.relational = -1;
  v.line_colour[0] = 15;
  v.line_text[0] = "PART NUMBER >######";
  v.line_colour[1] = 15;
  v.line_text[1] = "DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX";
  v.line_colour[2] = 15;
  v.line_text[2] = "PRICE ?####.##";
  v.heading_column = 38;
  v.fields = {{15, "PART NUMBER", "######"},
              {15, "DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"},
              {15, "PRICE", "####.##"}};
  // The images of the three fields have 6, 20 and 7 characters; parse_table_vars() refuses a
  // record width that is not their sum.
  v.record_width = 33;
  return v;
}

TEST(TableVarsFile, LayoutIsExact) {
  // The first 66 bytes run from the name to the devices flag.
  std::string bytes = format_table_vars(sample_vars());
  EXPECT_EQ(
      bytes.substr(0, 66),
      "STOCK\r\n 6 \r\n 0 \r\n 33 \r\n 15 \r\nSTOCK\r\n 0 \r\nSTOCK\r\n 0 \r\n 5000 \r\n 0 \r\n");
  EXPECT_NE(bytes.find("-1 \r\n 0 \r\n 0 , 0 \r\n 15 \r\nPART NUMBER >######\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find(" 3 \r\n 38 \r\n 15 ,PART NUMBER,######\r\n"), std::string::npos);
  TableVars one = sample_vars();
  one.fields[1] = {15, "NAME", "AAAA"};
  EXPECT_NE(format_table_vars(one).find("\x20\x31\x35\x20\x2C\x4E\x41\x4D\x45\x2C\x41\x41\x41\x41"
                                        "\x0D\x0A"),
            std::string::npos);
}

TEST(TableVarsFile, RoundTrips) {
  TableVars v = sample_vars();
  EXPECT_EQ(parse_table_vars(format_table_vars(v)), v);
  // An empty heading is allowed and must not make the reader take the next line in its place.
  v.heading.clear();
  EXPECT_EQ(parse_table_vars(format_table_vars(v)), v);
}

TEST(TableVarsFile, RefusesValuesOutOfRangeAndTextsThatBreakBasic) {
  // These values can all be written and read as numbers or texts, but break a range or a
  // cross-check, hence code 5 throughout. 2050, for example, lies between 300 and 9500 yet is not
  // one of the table sizes.
  struct Case {
    const char* what;
    std::function<void(TableVars&)> damage;
    int code;
  } cases[] = {
      {"max records", [](TableVars& v) { v.max_records = 2050; }, 5},
      {"relational flag", [](TableVars& v) { v.relational = 1; }, 5},
      {"quote in a label", [](TableVars& v) { v.fields[1].label = "DE\"SC"; }, 5},
      {"control char in heading",
       [](TableVars& v) {
         // The literal is in two pieces because a hex escape takes in all hex digits after it, and
         // the B would become part of the character code.
         v.heading =
             "A\x07"
             "B";
       },
       5},
      {"bad image char", [](TableVars& v) { v.fields[2].image = "##Z#"; }, 5},
      {"key width disagrees", [](TableVars& v) { v.key_width = 5; }, 5},
      {"record width disagrees", [](TableVars& v) { v.record_width = 40; }, 5},
      {"name too long", [](TableVars& v) { v.name = "TOOLONGX"; }, 5},
      {"one field", [](TableVars& v) { v.fields.resize(1); }, 5},
  };
  for (const Case& c : cases) {
    TableVars v = sample_vars();
    // format_table_vars() does not check its input, so the damaged value reaches the parser.
    c.damage(v);
    EXPECT_EQ(error_of([&] { parse_table_vars(format_table_vars(v)); }), c.code) << c.what;
  }
  std::string good = format_table_vars(sample_vars());
  EXPECT_EQ(error_of([&] { parse_table_vars(good.substr(0, 100)); }), 62);
  std::string word = good;
  // The first " 6 " is the key width. A word there gives 13, type mismatch, and not the range
  // error 5.
  word.replace(word.find(" 6 "), 3, "SIX");
  EXPECT_EQ(error_of([&] { parse_table_vars(word); }), 13);
}

TEST(ListVarsFile, ShortFormRoundTrips) {
  EXPECT_EQ(format_list_vars({1, "STOCK"}), " 1 \r\nSTOCK\r\n");
  // The blanks before the name are dropped on reading, so it still passes the name check.
  ListVars v = parse_list_vars(" 0 \r\n  STOCK\r\n");
  EXPECT_EQ(v.list_flag, 0);
  EXPECT_EQ(v.name, "STOCK");
}

TEST(ProgramNames, OnlyDosFileNameCharacters) {
  // PARTS~ has the full six characters and TOOLONG one more.
  for (const char* good : {"STOCK", "A", "X$-_1", "PARTS~"}) EXPECT_TRUE(valid_program_name(good));
  for (const char* bad : {"", "TOOLONG", "A.B", "A*", "A?", "A B", "A\\B", "A/B", "A\"", "A;"})
    EXPECT_FALSE(valid_program_name(bad)) << bad;
}

// Damaged files of every kind: truncated at each byte, bytes flipped, binary
// noise.  A reader either takes the file or throws a BASIC error; nothing else.
TEST(DamagedFiles, ReadersNeverFailOtherwiseThanWithABasicError) {
  std::vector<std::string> goods = {format_driver_table({}), format_table_screen(sample_screen()),
                                    format_table_vars(sample_vars()),
                                    format_list_vars({1, "STOCK"}), format_monitor({-1, 47104})};
  // A fixed seed makes each run try the same bytes, so a failure can be repeated.
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  auto try_all = [](const std::string& bytes) {
    // BasicError alone is caught. Another exception escapes and fails the test, which is why
    // nothing is compared here.
    auto safe = [&](auto parse) {
      try {
        parse(bytes);
      } catch (const BasicError&) {
      }
    };
    safe([](const std::string& b) { parse_driver_table(b); });
    safe([](const std::string& b) { parse_table_screen(b); });
    safe([](const std::string& b) { parse_table_vars(b); });
    safe([](const std::string& b) { parse_list_vars(b); });
  };
  for (const std::string& good : goods) {
    // Runs from the empty file to the whole one, and each piece goes to all four parsers,
    // whichever format it came from.
    for (std::size_t cut = 0; cut <= good.size(); ++cut) try_all(good.substr(0, cut));
    for (int i = 0; i < 300; ++i) {
      std::string bad = good;
      // The low bits of a generator of this kind repeat quickly, so the new byte is taken from
      // higher ones.
      bad[next() % bad.size()] = static_cast<char>(next() >> 8);
      try_all(bad);
    }
  }
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(next() >> 16);
  try_all(noise);
  SUCCEED();
}

}  // namespace
}  // namespace gt
