/*
 * Draws the box from the top edge down with cursor moves and prints; the edges add two columns and
 * two rows to the inside.
 */
#include "common/box.h"

#include <string>

namespace gt {

void draw_box(Screen& screen, int top, int left, int inner_width, int inner_height, bool filled) {
  const int right = left + inner_width + 1;
  screen.locate(top, left);
  screen.print("\xC9" + std::string(inner_width, '\xCD') + "\xBB");
  for (int r = top + 1; r <= top + inner_height; ++r) {
    screen.locate(r, left);
    if (filled) {
      screen.print("\xBA" + std::string(inner_width, ' ') + "\xBA");
    } else {
      // Two separate prints leave the cells between the edges untouched.
      screen.print("\xBA");
      screen.locate(r, right);
      screen.print("\xBA");
    }
  }
  screen.locate(top + inner_height + 1, left);
  screen.print("\xC8" + std::string(inner_width, '\xCD') + "\xBC");
}

}  // namespace gt
