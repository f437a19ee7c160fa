/*
 * Checks how line keys are read and how the store numbers, keeps and refuses lines. The refusal
 * tests go up to a limit first, then one step beyond it. They expect both the error number and an
 * unchanged size.
 */
#include "list/line_store.h"

#include <gtest/gtest.h>

#include "platform/basic_error.h"

namespace gt {
namespace {

// The number itself is read by number_prefix (common/number_prefix_test.cc);
// the key is that number in single precision.
TEST(LineKey, TheLeadingNumberInSinglePrecision) {
  struct {
    const char* text;
    float key;
  } cases[] = {
      {"10 PRINT", 10}, {"65529 END", 65529}, {"25D-1", 2.5f}, {"123456789", 123456789.0f},
      {"0.1 X", 0.1f},  {"REM no number", 0},
  };
  // 123456789 is not exact in single precision: both sides become 123456792, the nearest multiple
  // of 8.
  for (const auto& c : cases) EXPECT_EQ(line_key(c.text), c.key) << c.text;
}

TEST(LineKey, NumberBeyondSinglePrecisionIsAnOverflow) {
  try {
    // 1E39 fits a double but exceeds the largest float, about 3.4E38.
    line_key("1E39 X");
    FAIL() << "no error";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), err::kOverflow);
  }
}

TEST(LineStore, EntriesKeepTextKeyAndStartInReadingOrder) {
  LineStore store;
  EXPECT_EQ(store.add("30 END"), 1);
  EXPECT_EQ(store.add("10 REM, \"quoted\" ,"), 2);
  // An empty line is accepted and gets key 0, like a line without a number.
  EXPECT_EQ(store.add(""), 3);
  ASSERT_EQ(store.size(), 3);
  EXPECT_EQ(store.text(2), "10 REM, \"quoted\" ,");
  EXPECT_EQ(store.key(1), 30);
  EXPECT_EQ(store.key(3), 0);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(store.entry_at(p), p);
}

TEST(LineStore, Refuses901stLineAndLinesBeyond255Characters) {
  LineStore store;
  for (int i = 1; i <= kLineStoreCapacity; ++i) store.add(std::to_string(i) + " REM");
  EXPECT_EQ(store.size(), 900);
  try {
    store.add("901 REM");
    FAIL() << "901st line taken";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), kStoreFullError);
  }
  // The capacity is checked before the vectors grow, so the refused line leaves no trace.
  EXPECT_EQ(store.size(), 900);

  LineStore lengths;
  lengths.add(std::string(255, 'X'));
  try {
    lengths.add(std::string(256, 'X'));
    FAIL() << "256 characters taken";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), kLineTooLongError);
  }
  EXPECT_EQ(lengths.size(), 1);
}

}  // namespace
}  // namespace gt
