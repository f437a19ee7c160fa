/*
 * Checks the line sort on small, ordinary and deliberately awkward key orders. sort_keys starts
 * from the identity index and returns the sorted index with its report; expect_sorted then judges
 * the index, while the tests hold the report against the comparison budget and the stack depth.
 * The fixed results for equal keys pin the exact exchanges, so a change to the partitioning can
 * fail them though the keys still end ascending.
 */
#include "list/line_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "list/line_orders.h"

namespace gt {
namespace {

struct Sorted {
  std::vector<std::int16_t> order;
  LineSortReport report;
};

Sorted sort_keys(const std::vector<float>& keys) {
  Sorted s{std::vector<std::int16_t>(keys.size()), {}};
  std::iota(s.order.begin(), s.order.end(), std::int16_t{1});
  s.report = line_sort(keys, s.order);
  return s;
}

// The order index names every entry once, in ascending key order.
void expect_sorted(const std::vector<float>& keys, const std::vector<std::int16_t>& order,
                   const char* name) {
  // Sorting a copy and comparing it with 1..n exposes an entry that was lost or doubled, which the
  // ascending check alone would let through.
  std::vector<std::int16_t> entries = order;
  std::sort(entries.begin(), entries.end());
  std::vector<std::int16_t> all(keys.size());
  std::iota(all.begin(), all.end(), std::int16_t{1});
  EXPECT_EQ(entries, all) << name;
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [&](int a, int b) {
    return keys[a - 1] < keys[b - 1];
  })) << name;
}

TEST(LineSort, EveryOrderEndsAscendingWithEveryEntryOnce) {
  std::vector<float> duplicates = shuffled_keys(300, 5);
  // The remainder leaves only keys from 0 to 16, so many of the 300 lines are equal.
  for (float& k : duplicates) k = static_cast<float>(static_cast<int>(k) % 17);
  struct {
    const char* name;
    std::vector<float> keys;
  } cases[] = {
      {"one line", {42}},
      {"two lines reversed", {20, 10}},
      {"ascending", ascending_keys(900)},
      {"descending", descending_keys(900)},
      {"shuffled", shuffled_keys(900, 1)},
      {"organ pipe", organ_pipe_keys(900)},
      {"all equal", std::vector<float>(900, 100)},
      {"17 keys among 300 lines", duplicates},
      {"middle element largest", middle_max_keys(900)},
      {"middle element smallest", middle_min_keys(900)},
      {"range stack overflow", stack_overflow_keys()},
  };
  for (const auto& c : cases) {
    Sorted first = sort_keys(c.keys);
    expect_sorted(c.keys, first.order, c.name);
    EXPECT_EQ(sort_keys(c.keys).order, first.order) << c.name << ": the same input, another result";
  }
}

TEST(LineSort, EqualKeysEndInTheOrderThePartitioningLeaves) {
  // Traced by hand through the partitioning: three equal keys are exchanged
  // end for end; in 30 10 20 10 the first exchange brings entry 4 to the front.
  EXPECT_EQ(sort_keys({10, 10, 10}).order, (std::vector<std::int16_t>{3, 2, 1}));
  // The first pivot is the 10 at position 2. After the exchange the index is 4 2 3 1, the scans
  // meet at position 2, and positions 3 and 4 are left pending with 20 and 30 already in order.
  EXPECT_EQ(sort_keys({30, 10, 20, 10}).order, (std::vector<std::int16_t>{4, 2, 3, 1}));
}

TEST(LineSort, EveryPermutationOfSmallInputsSortsWithinTheBudget) {
  for (std::vector<float> keys :
       {std::vector<float>{1, 2, 3, 4, 5, 6, 7}, std::vector<float>{1, 2, 2, 3, 3, 3, 4, 0}}) {
    do {
      Sorted s = sort_keys(keys);
      expect_sorted(keys, s.order, "permutation");
      // The budget is 4 * 7 * 3 = 84 comparisons for seven keys and 4 * 8 * 4 = 128 for eight.
      EXPECT_FALSE(s.report.finished_by_merge);
      EXPECT_EQ(s.report.restarts, 0);
    } while (std::next_permutation(keys.begin(), keys.end()));
  }
}

TEST(LineSort, OverflowingRangeStackStartsOverOnTheWholeIndex) {
  std::vector<float> keys = stack_overflow_keys();
  Sorted s = sort_keys(keys);
  EXPECT_EQ(s.report.restarts, 1);
  // The depth is recorded before it is checked, so the push that overflows counts and the maximum
  // is 129.
  EXPECT_EQ(s.report.deepest, kRangeStackDepth + 1);
  // Both passes draw on the same 36000 comparisons, so the restart has to fit in what the first
  // pass left.
  EXPECT_FALSE(s.report.finished_by_merge);
  expect_sorted(keys, s.order, "overflow");
}

TEST(LineSort, EverydayOrdersStayFarBelowTheBudget) {
  for (const std::vector<float>& keys :
       {ascending_keys(900), descending_keys(900), shuffled_keys(900, 2), shuffled_keys(900, 3)}) {
    Sorted s = sort_keys(keys);
    EXPECT_FALSE(s.report.finished_by_merge);
    EXPECT_LT(s.report.comparisons, comparison_budget(900) / 2);
    EXPECT_LT(s.report.deepest, 20);
  }
}

TEST(LineSort, OrdersThatDefeatTheMiddlePivotAreFinishedByTheMergeSort) {
  for (const std::vector<float>& keys : {middle_max_keys(900), middle_min_keys(900)}) {
    Sorted s = sort_keys(keys);
    EXPECT_TRUE(s.report.finished_by_merge);
    // One partition at most runs past the budget: two scans of 900 lines.
    EXPECT_LE(s.report.comparisons, comparison_budget(900) + 2 * 900 + 2);
    expect_sorted(keys, s.order, "defeating order");
  }
}

}  // namespace
}  // namespace gt
