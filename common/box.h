// The double-line box of the screens: corners 201, 187, 200, 188, edges 205
// and 186 (code page 437), drawn in the current colours.
#pragma once

#include "platform/screen.h"

namespace gt {

/// Draws a box whose top-left corner is at (top, left) around an inside of
/// `inner_width` columns and `inner_height` rows.  A filled box writes
/// blanks over its inside; an open one leaves the inside as it is.
void draw_box(Screen& screen, int top, int left, int inner_width, int inner_height,
              bool filled = false);

}  // namespace gt
