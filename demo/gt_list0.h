// GT-LIST0: the demonstration converter that ends the slide show.
//
// Runs the reading, statistics, line sort and paged display of the source
// converter on the shipped program PARTS.BAS of the current drive, then
// waits for Space on its final screen.  It writes and deletes nothing.
// The frame colour and cursor come from the force-monochrome flag of
// MONITOR.SYS alone, without the equipment check.  Every failure ends in
// one reduced fatal error display; there is no retry.
#pragma once

#include "platform/platform.h"

namespace gt {

inline constexpr const char* kDemoProgramFile = "PARTS.BAS";

int run_gt_list0(Platform& platform);

}  // namespace gt
