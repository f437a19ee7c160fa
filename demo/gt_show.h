// GT-SHOW: the demonstration slide show.
//
// Six pages, each ended by the page prompt on row 25: Space goes on,
// Backspace or F1 goes back (on pages 1 and 2 by starting GT-SHOW again,
// elsewhere by showing the previous page, page 2 with its animation), Esc
// starts the demonstration disk's program demo1, and every other key
// beeps.  Space on the last page starts GT-LIST0.  MONITOR.SYS is written
// with the defaults at start.  Any failure ends the show with its own short
// fatal message.
#pragma once

#include "platform/platform.h"

namespace gt {

int run_gt_show(Platform& platform);

}  // namespace gt
