// The line sort: puts the order index of a line store into ascending key
// order without moving a text or a key.
//
// A partition-exchange sort with the middle element of each range as its
// pivot and an explicit stack of pending ranges of 128 entries.  When a
// range would be pushed beyond the 128th entry the stack is abandoned and
// the sort starts over on the whole index as it stands.  Lines with equal
// keys all stay and end up side by side in whatever order the partitioning
// leaves; the same keys in the same order always give the same result.
//
// Orders made to defeat a middle-element pivot would take the partitioning
// quadratic time, and an overflow that left the index unchanged could
// start it over for ever.  So the partitioning has a budget of key
// comparisons, four times n log n, above what ordinary work files use (at
// 900 lines, sorted, reversed, shuffled and interleaved ascending runs
// stay under three times n log n): once it is spent, a stable merge sort
// of the index as it stands finishes the job.  The
// result is the same sorted order; only lines with equal keys may then
// stand in another mutual order.
#pragma once

#include <cstdint>
#include <span>

#include "list/line_store.h"

namespace gt {

inline constexpr int kRangeStackDepth = 128;

/// What one sort did, for tests and measurements.
struct LineSortReport {
  int restarts = 0;                // times the range stack overflowed
  int deepest = 0;                 // the most ranges pending at once
  long comparisons = 0;            // key comparisons of the partitioning scans
  bool finished_by_merge = false;  // the budget ran out before the end
};

/// The partitioning's comparison budget for `count` lines.
long comparison_budget(int count);

/// Sorts `order` (entry numbers 1..keys.size(), one per position) by
/// keys[entry - 1].
LineSortReport line_sort(std::span<const float> keys, std::span<std::int16_t> order);
inline LineSortReport line_sort(LineStore& store) { return line_sort(store.keys(), store.order()); }

}  // namespace gt
