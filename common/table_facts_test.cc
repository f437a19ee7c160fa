/*
 * Pins the sizing rules that the rest of the program derives from a table definition: key class
 * and record limit, heading position, array names by key kind, record widths and code digits. The
 * tests hand literal images or hand-filled TableVars to the functions and compare exact results,
 * so they share no state and can run in any order.
 */
#include "common/table_facts.h"

#include <gtest/gtest.h>

namespace gt {
namespace {

// The expected triple is width, type and maximum records. For the type 1 rows the limits agree
// with 200 divided by the width, rounded, times 100, and held at 2000: width 76 gives 2.63, so 3
// and 300, while width 5 would give 4000 and stays at 2000.
TEST(ClassifyKey, TypeWidthAndMaximumRecords) {
  struct {
    std::string image;
    bool large;
    KeyClass expect;
  } cases[] = {
      {"####", false, {4, 0, 7000}},
      {"######", false, {6, 0, 5000}},
      {"#######", false, {7, 0, 5000}},
      {"########", false, {8, 0, 3500}},
      {"############", false, {12, 0, 3500}},
      {"#$#", false, {3, 0, 7000}},
      {"#############", false, {13, 1, 1500}},  // 200 / 13 = 15.4
      {"A", false, {1, 1, 2000}},
      {"AAAAA", false, {5, 1, 2000}},
      {"##X", false, {3, 1, 2000}},
      {std::string(10, 'X'), false, {10, 1, 2000}},
      {std::string(15, 'X'), false, {15, 1, 1300}},
      {std::string(16, 'X'), false, {16, 1, 1300}},  // 12.5 rounds up
      {std::string(40, 'X'), false, {40, 1, 500}},
      {std::string(76, 'X'), false, {76, 1, 300}},
      {"##", true, {2, 0, 9500}},
      {std::string(40, 'A'), true, {40, 1, 9500}},
  };
  for (const auto& c : cases) EXPECT_EQ(classify_key(c.image, c.large), c.expect) << c.image;
}

TEST(TableFacts, HeadingColumnRoundsAnExactHalfUp) {
  // An empty heading gives half of 80 columns.
  EXPECT_EQ(heading_column(""), 40);
  EXPECT_EQ(heading_column("STOCK TABLE"), 35);  // 69 / 2
  EXPECT_EQ(heading_column("AB"), 39);
  EXPECT_EQ(heading_column(std::string(60, 'H')), 10);
}

TEST(TableFacts, KeyKindFollowsTheMaximumRecords) {
  auto kind = [](int key_type, int max, int large) {
    TableVars t;
    t.key_type = key_type;
    t.max_records = max;
    t.large_model = large;
    KeyKind k = key_kind(t);
    return k.array + " " + k.variable + " " + k.sort_array;
  };
  // A text key takes the "$" names whatever the limit. For numeric keys 5000 is a case of its own
  // between the two ranges, hence the neighbours 4999 and 5001.
  EXPECT_EQ(kind(1, 2000, 0), "K$ KY$ F$");
  EXPECT_EQ(kind(0, 4999, 0), "K# KY# F#");
  EXPECT_EQ(kind(0, 5000, 0), "K KY F");
  EXPECT_EQ(kind(0, 5001, 0), "K% KY% F0%");
  // 7000 alone would fall in the "%" range; the Large model flag of -1 overrides that.
  EXPECT_EQ(kind(0, 7000, -1), "K# KY# F#");
}

TEST(TableFacts, WidthsAndNames) {
  TableVars t;
  t.fields = {{14, "PART", "######"}, {14, "DESC", "XXXX"}, {14, "PRICE", "####.##"}};
  // 6 + 4 + 7 = 17 for the record; without the 6 of the key field 11 remain.
  EXPECT_EQ(record_width(t.fields), 17);
  EXPECT_EQ(data_width(t), 11);
  EXPECT_EQ(sort_program_file("STOCK"), "STOCK-S.BAS");
  EXPECT_EQ(code_digit('A'), '1');
  EXPECT_EQ(code_digit('.'), '5');
  // An unknown character yields the zero byte, not the digit '0'.
  EXPECT_EQ(code_digit('?'), 0);
}

}  // namespace
}  // namespace gt
