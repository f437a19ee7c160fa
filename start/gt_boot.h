// GT-BOOT: the loader banner.  Shows the block-letter banner for a moment
// and starts the table definition stage; asks nothing.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

namespace gt {

int run_gt_boot(Platform& platform);

/// The five banner rows (CP437 bytes, 74 columns from column 5): each row's
/// first piece in colour 12 and its second piece in the frame colour.
struct BannerRow {
  std::string first, second;
};
std::array<BannerRow, 5> banner_rows();

}  // namespace gt
