/*
 * Carries out BASIC's screen statements on a cell array in memory, with no terminal output.
 * print() sends each byte to put() or line_feed(), which move the cursor and scroll at row 24. The
 * methods share one ScreenState, whose colours apply to cells written later.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace gt {

Screen::Screen() = default;

void Screen::color(int fg, int bg, int border) {
  if (fg >= 0) s_.fg = fg & 31;
  if (bg >= 0) s_.bg = bg & 7;
  if (border >= 0) s_.border = border & 15;
}

void Screen::locate(int row, int col) {
  if (row > 0) s_.row = std::clamp(row, 1, kRows);
  if (col > 0) s_.col = std::clamp(col, 1, kCols);
  s_.pending_wrap = false;
}

void Screen::cursor(bool visible) { s_.cursor_visible = visible; }

void Screen::cursor_shape(int start, int stop) {
  s_.cursor_start = start;
  s_.cursor_stop = stop;
}

void Screen::scroll_up() {
  // Moves rows 2 to 24 up by one, 23 rows in all; row 25 stays outside the count.
  std::memmove(&s_.cells[0][0], &s_.cells[1][0], sizeof(Cell) * kCols * (kRows - 2));
  Cell blank{' ', make_attr(s_.fg, s_.bg)};
  std::fill(std::begin(s_.cells[kRows - 2]), std::end(s_.cells[kRows - 2]), blank);
}

void Screen::line_feed() {
  s_.col = 1;
  // Dropping the flag makes a full row followed by a line end advance one row, not two.
  s_.pending_wrap = false;
  // The column is 1 by now, so text running past column 80 overwrites row 25 from its start.
  if (s_.row == kRows) return;  // row 25 never scrolls
  if (s_.row == kRows - 1) {
    scroll_up();
  } else {
    ++s_.row;
  }
}

void Screen::put(std::uint8_t ch) {
  if (s_.pending_wrap) line_feed();
  s_.cells[s_.row - 1][s_.col - 1] = Cell{ch, make_attr(s_.fg, s_.bg)};
  if (s_.col == kCols) {
    s_.pending_wrap = true;
  } else {
    ++s_.col;
  }
}

void Screen::print(std::string_view text) {
  for (char c : text) {
    auto ch = static_cast<std::uint8_t>(c);
    // Only 13 acts as a control code; byte 10, for example, is stored as a character.
    if (ch == 13) {
      line_feed();
    } else {
      put(ch);
    }
  }
}

void Screen::newline() { line_feed(); }

void Screen::cls() {
  Cell blank{' ', make_attr(s_.fg, s_.bg)};
  for (auto& r : s_.cells) std::fill(std::begin(r), std::end(r), blank);
  s_.row = 1;
  s_.col = 1;
  s_.pending_wrap = false;
}

void Screen::poke_chars(int row, int col, std::string_view bytes) {
  // A linear offset lets text run on into the next row: from (2, 80) it is 159, and the second
  // byte lands at 160, which is (3, 1).
  int offset = (row - 1) * kCols + (col - 1);
  for (char c : bytes) {
    if (offset >= kRows * kCols) break;
    s_.cells[offset / kCols][offset % kCols].ch = static_cast<std::uint8_t>(c);
    ++offset;
  }
}

void Screen::clear_chars_to_bottom(int from_row) {
  for (int r = std::max(from_row, 1); r <= kRows - 1; ++r) {
    for (auto& cell : s_.cells[r - 1]) cell.ch = 0;
  }
}

std::string Screen::row_text(int row) const {
  std::string out;
  for (const Cell& cell : s_.cells[row - 1]) out += cell.ch == 0 ? ' ' : static_cast<char>(cell.ch);
  return out;
}

}  // namespace gt
