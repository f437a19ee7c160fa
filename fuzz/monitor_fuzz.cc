// MONITOR.SYS as every program reads it at start.
#include "common/display_config.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt::fuzz::refusing_only_with_basic_errors(
      [&] { gt::derive_display(gt::parse_monitor(gt::fuzz::input(data, size)), false); });
  return 0;
}
