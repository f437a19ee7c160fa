// GT-LIST run headless on its input files.
#include "fuzz/fuzz_support.h"
#include "list/gt_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt::fuzz::run_headless(gt::run_gt_list, gt::fuzz::kListFiles, gt::fuzz::input(data, size));
  return 0;
}
