/*
 * Exercises the record readers on literal file contents: a whole parameter file, damaged variants
 * of it, pointer records of several lengths, a small key index, drive texts and number texts. The
 * parameter tests start from kParams or short files of the same layout. Damage to a parameter file
 * must surface as a BasicError with a particular code, while bad pointer, key or number texts must
 * come back as nullopt or false.
 */
#include "common/table_files.h"

#include <gtest/gtest.h>

#include "platform/basic_error.h"

namespace gt {
namespace {

// The table parameter file of a key Part No> #### and Unit Price ? #####.##.
constexpr const char* kParams =
    "Part-No>\r\n3333\r\n 14 , 0 , 4 \r\nUnit-Price?\r\n33333533*\r\n 14 , 4 , 8 \r\n"
    "*\r\n 0 \r\n 2 , 12 \r\n";

TEST(TableParams, ReadsEveryFieldAndTheRowLength) {
  TableParams t = parse_table_params(kParams);
  ASSERT_EQ(t.fields.size(), 2u);
  EXPECT_EQ(t.fields[0], (ParamField{"Part-No>", "3333", 14, 0, 4}));
  EXPECT_EQ(t.fields[1], (ParamField{"Unit-Price?", "33333533*", 14, 4, 8}));
  EXPECT_EQ(t.row_length, 12);
  EXPECT_EQ(t.fields[1].label(), "Unit-Price");
  // The label loses its marker, and the image is rebuilt from the digits up to the "*".
  EXPECT_EQ(t.fields[1].image(), "#####.##");
  EXPECT_TRUE(t.fields[1].numeric());
  EXPECT_FALSE(t.text_key());
  EXPECT_EQ(t.data_width(), 8);
}

TEST(TableParams, TheKeyClassComesFromTheKeyImage) {
  // Builds a complete file around the code string, with a second field of width 1 because a table
  // with one field is refused. The key's width is therefore also the second start, and the row
  // length is one more. The lone ">" is a valid prompt with an empty label.
  auto key = [](const std::string& code) {
    std::string w = std::to_string(code.size());
    return parse_table_params(">\r\n" + code + "\r\n 7 , 0 , " + w + " \r\nB?\r\n2\r\n 7 , " + w +
                              " , 1 \r\n*\r\n 0 \r\n 2 , " + std::to_string(code.size() + 1) +
                              " \r\n")
        .text_key();
  };
  // "3434" rebuilds to "#$#$", a numeric image; the 2 in "332" makes the key text.
  EXPECT_FALSE(key("3434"));
  EXPECT_TRUE(key("332"));
  EXPECT_TRUE(key(std::string(13, '3')));  // too wide for a number
}

// Apart from the first and last two rows, the files stop after the first field, so the error has
// to come from that field and not from the end of the file.
TEST(TableParams, ADamagedFileIsAnError) {
  const std::string good = kParams;
  struct {
    std::string bytes;
    int error;
  } cases[] = {
      {good.substr(0, 40), err::kInputPastEnd},
      {"Part-No>\r\n3333\r\n 14 , 0 , x \r\n", 13},
      {"Part-No?\r\n3333\r\n 14 , 0 , 4 \r\n", err::kIllegalFunctionCall},       // marker
      {"Part-No>\r\n3333\r\n 14 , 1 , 4 \r\n", err::kIllegalFunctionCall},       // start
      {"Part-No>\r\n333\r\n 14 , 0 , 4 \r\n", err::kIllegalFunctionCall},        // width
      {"Part-No>\r\n33353\r\n 14 , 0 , 5 \r\n", err::kIllegalFunctionCall},      // no "*"
      {good.substr(0, good.size() - 6) + "13 \r\n", err::kIllegalFunctionCall},  // row length
      {"Part-No>\r\n3333\r\n 14 , 0 , 4 \r\n*\r\n 0 \r\n 1 , 4 \r\n", err::kIllegalFunctionCall},
  };
  for (const auto& c : cases) {
    // Caught by hand because the code matters, not just the exception type.
    try {
      parse_table_params(c.bytes);
      ADD_FAILURE() << c.bytes;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.code(), c.error) << c.bytes;
    }
  }
}

TEST(PointerRecord, CountersAndTheItemsWrittenAtExit) {
  // Four items of 4 bytes and two of 5 make 26 bytes, the shortest length that counts as written
  // at exit.
  PointerRecord p = parse_pointer_record("  50  12   2   1   33    6");
  EXPECT_EQ(p.max_rows, 50);
  EXPECT_EQ(p.in_use, 12);
  EXPECT_EQ(p.added, 2);
  EXPECT_EQ(p.deleted, 1);
  EXPECT_TRUE(p.exit_items);
  EXPECT_EQ(p.row_length, 33);
  EXPECT_EQ(p.key_width, 6);

  // Exactly 16 bytes, so the counters are complete and the exit items are absent. "1x" makes its
  // own item unreadable without affecting its neighbours.
  PointerRecord short_file = parse_pointer_record("  50    1x  0   ");
  EXPECT_EQ(short_file.in_use, 0);  // blanks count as 0
  EXPECT_EQ(short_file.added, std::nullopt);
  EXPECT_FALSE(short_file.exit_items);
  EXPECT_EQ(short_file.row_length, std::nullopt);

  PointerRecord cut = parse_pointer_record("  5");  // a file cut short
  EXPECT_EQ(cut.max_rows, 5);
  // The counters behind the cut read as blanks and so as 0, not as nullopt.
  EXPECT_EQ(cut.deleted, 0);
}

TEST(KeyEntry, PointerKeyAndDeletionMark) {
  // Two entries of 5 + 6 bytes. The second pointer is 10007, above 10000, so the entry is marked
  // deleted and still names record 7.
  const std::string index = "    1AB    10007CD    ";
  KeyEntry first = key_entry(index, 6, 1);
  EXPECT_EQ(first.pointer, 1);
  EXPECT_EQ(first.key, "AB    ");
  EXPECT_FALSE(first.deleted());
  KeyEntry second = key_entry(index, 6, 2);
  EXPECT_TRUE(second.deleted());
  EXPECT_EQ(second.record(), 7);
  // The pointer is "  1 2": a blank between digits makes it unreadable, and record() passes that
  // on.
  EXPECT_EQ(key_entry("  1 2X", 1, 1).record(), std::nullopt);
}

TEST(Config, TheWorkingDriveOrTheDevelopmentDrive) {
  EXPECT_EQ(parse_config("C:"), "C:");
  EXPECT_EQ(parse_config("d:"), "D:");
  EXPECT_EQ(parse_config(""), std::nullopt);
  EXPECT_EQ(parse_config("  "), std::nullopt);
  // The length is given because a plain literal would end at its first zero byte and test the
  // empty file again.
  EXPECT_EQ(parse_config(std::string("\0\0", 2)), std::nullopt);
  EXPECT_THROW(parse_config("Q:"), BasicError);
}

TEST(NumericValues, WhatTheFieldCheckStores) {
  struct {
    const char* value;
    const char* code;
    bool fits;
  } cases[] = {
      {"5.00 ", "33533*", true},   {"-1.50", "33533*", true},   {".50  ", "33533*", true},
      {"12.5 ", "33533*", false},  {"12   ", "33533*", false},  {"1.234", "33533*", false},
      {"1-.00", "33533*", false},  {"42    ", "333333", true},  {"-7    ", "333333", true},
      {"12.5  ", "333333", true},  {"1.2.3 ", "333333", false}, {"      ", "333333", false},
      {" 42   ", "333333", false}, {"-     ", "333333", false}, {"4 2   ", "333333", false},
      {"12.", "335*", true},       {"0.00", "3533*", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numeric_value_fits(c.value, c.code), c.fits) << '"' << c.value << "\" " << c.code;
  }
}

TEST(NumericValues, KeyTextsReadAsNumbers) {
  EXPECT_EQ(numeric_key_value("42    "), 42);
  EXPECT_EQ(numeric_key_value("-7"), -7);
  EXPECT_EQ(numeric_key_value(".5"), 0.5);
  // D is read as an exponent letter like E: 1.5 times 1000.
  EXPECT_EQ(numeric_key_value("1.5D+03"), 1500);
  // strtod alone would accept several of these, such as "0x10", "inf" and " 42".
  for (const char* bad : {"", "      ", "4 2", "0x10", "1E", "-", "inf", " 42"}) {
    EXPECT_EQ(numeric_key_value(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace gt
