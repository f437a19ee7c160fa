// The work file SUPER.EXM as the converters read it into the line store,
// and the line sort over a file read whole: its result must be the entries
// in ascending key order, each once.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "list/converter_screen.h"
#include "list/line_sort.h"
#include "list/line_store.h"
#include "platform/fake/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt::fake::ScriptedConsole console;
  gt::ConverterScreen screen(console);
  gt::LineStore store;
  // As in the converters, only a work file read to its end is sorted.
  if (!gt::fuzz::refusing_only_with_basic_errors(
          [&] { screen.read_lines(gt::fuzz::input(data, size), store); })) {
    return 0;
  }
  gt::line_sort(store);
  std::vector<int> entries;
  for (int position = 1; position <= store.size(); ++position) {
    entries.push_back(store.entry_at(position));
    if (position > 1 && store.key(store.entry_at(position - 1)) > store.key(entries.back())) {
      std::abort();
    }
  }
  std::sort(entries.begin(), entries.end());
  for (int i = 0; i < store.size(); ++i) {
    if (entries[i] != i + 1) std::abort();
  }
  return 0;
}
