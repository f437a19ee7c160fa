/*
 * Sorts an index of entry numbers by the keys they refer to. Partitioning passes repeat while the
 * range stack overflows, and they all add to one comparison count. Once that count exceeds the
 * budget, partitioning stops early and a stable sort completes the index.
 */
#include "list/line_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace gt {

long comparison_budget(int count) {
  // For 900 lines the bit width is 10, so the budget is 4 * 900 * 10 = 36000.
  return 4L * count * std::bit_width(static_cast<unsigned>(count));
}

LineSortReport line_sort(std::span<const float> keys, std::span<std::int16_t> order) {
  LineSortReport report;
  // Positions are 1-based, as the order index counts them.
  auto key_at = [&](int position) { return keys[order[position - 1] - 1]; };
  // The slot beyond the 128th takes the push that overflows, since the depth is checked only after
  // the write.
  std::array<std::int16_t, kRangeStackDepth + 1> pending_left, pending_right;
  const long budget = comparison_budget(static_cast<int>(order.size()));

  // One sort of the whole index; false when the range stack overflowed.
  auto sort_whole_index = [&] {
    int depth = 0;
    int left = 1, right = static_cast<int>(order.size());
    for (;;) {
      // True here means stop, not sorted: the same test after the loop then starts the stable
      // sort.
      if (report.comparisons > budget) return true;
      // Partition [left, right] around the key of its middle entry.
      const float pivot = key_at((left + right) / 2);
      int i = left, j = right;
      for (;;) {
        while (++report.comparisons, key_at(i) < pivot) ++i;
        while (++report.comparisons, key_at(j) > pivot) --j;
        if (j < i) break;
        if (j != i) std::swap(order[i - 1], order[j - 1]);
        ++i;
        --j;
        if (j < i) break;
      }
      if (i < right) {
        pending_left[depth] = static_cast<std::int16_t>(i);
        pending_right[depth] = static_cast<std::int16_t>(right);
        ++depth;
        report.deepest = std::max(report.deepest, depth);
        if (depth > kRangeStackDepth) return false;
      }
      right = j;
      if (left < right) continue;
      if (depth == 0) return true;
      --depth;
      left = pending_left[depth];
      right = pending_right[depth];
    }
  };
  while (!sort_whole_index()) ++report.restarts;
  if (report.comparisons > budget) {
    report.finished_by_merge = true;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int16_t a, std::int16_t b) { return keys[a - 1] < keys[b - 1]; });
  }
  return report;
}

}  // namespace gt
