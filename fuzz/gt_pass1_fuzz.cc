// GT-PASS1 run headless on its input files.
#include "fuzz/fuzz_support.h"
#include "gen1/gt_pass1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt::fuzz::run_headless(gt::run_gt_pass1, gt::fuzz::kPass1Files, gt::fuzz::input(data, size));
  return 0;
}
