// The line sort against std::sort on the same 900 keys, in the everyday
// orders and in orders made to defeat a middle-element pivot.  Both sort an
// index of entry numbers by key, as the converters do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "list/line_orders.h"
#include "list/line_sort.h"

namespace gt {
namespace {

constexpr int kLines = 900;

// Cases 0 to 7 must keep the sequence of kOrderNames, because the benchmarks use one number for
// both the keys and the label.
std::vector<float> keys_for(int order) {
  switch (order) {
    case 0:
      return ascending_keys(kLines);
    case 1:
      return descending_keys(kLines);
    case 2:
      return shuffled_keys(kLines, 1);
    case 3:
      return std::vector<float>(kLines, 7);
    case 4:
      return organ_pipe_keys(kLines);
    case 5:
      return middle_max_keys(kLines);
    case 6:
      return middle_min_keys(kLines);
    default:
      // This order takes no count but has 900 keys of its own, so kLines has to match it.
      return stack_overflow_keys();
  }
}

constexpr const char* kOrderNames[] = {"ascending",  "descending", "shuffled",   "all_equal",
                                       "organ_pipe", "middle_max", "middle_min", "stack_overflow"};

void BM_LineSort(benchmark::State& state) {
  std::vector<float> keys = keys_for(static_cast<int>(state.range(0)));
  std::vector<std::int16_t> order(kLines);
  LineSortReport report;
  for (auto _ : state) {
    // The previous iteration left the index sorted, so it is refilled before each sort. The refill
    // is inside the timed loop here and in BM_StdSort, so both carry its cost.
    std::iota(order.begin(), order.end(), std::int16_t{1});
    report = line_sort(keys, order);
    benchmark::DoNotOptimize(order.data());
  }
  state.SetLabel(kOrderNames[state.range(0)]);
  // The report is overwritten in each iteration, so the counters describe the last sort alone, not
  // a sum.
  state.counters["comparisons"] = static_cast<double>(report.comparisons);
  state.counters["restarts"] = report.restarts;
  state.counters["merged"] = report.finished_by_merge;
}

void BM_StdSort(benchmark::State& state) {
  std::vector<float> keys = keys_for(static_cast<int>(state.range(0)));
  std::vector<std::int16_t> order(kLines);
  for (auto _ : state) {
    std::iota(order.begin(), order.end(), std::int16_t{1});
    std::sort(order.begin(), order.end(),
              [&](std::int16_t a, std::int16_t b) { return keys[a - 1] < keys[b - 1]; });
    benchmark::DoNotOptimize(order.data());
  }
  state.SetLabel(kOrderNames[state.range(0)]);
}

// DenseRange includes both ends, so this runs eight orders; a ninth needs a case, a name and a
// wider range.
BENCHMARK(BM_LineSort)->DenseRange(0, 7);
BENCHMARK(BM_StdSort)->DenseRange(0, 7);

}  // namespace
}  // namespace gt

BENCHMARK_MAIN();
