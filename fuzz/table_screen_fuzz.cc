// The table screen file N.TSC, loaded for an update.
#include "common/handoff.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt::fuzz::refusing_only_with_basic_errors(
      [&] { gt::parse_table_screen(gt::fuzz::input(data, size)); });
  return 0;
}
