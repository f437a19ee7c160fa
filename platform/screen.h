// The 80x25 text screen as a cell model with BASIC's screen statements.
//
// Each cell holds a code-page-437 byte and a PC attribute byte (bits 0-3
// foreground, 4-6 background, 7 blink).  Rows and columns are 1-based as in
// BASIC.  PRINT scrolls rows 1-24 only; row 25 is reached by LOCATE alone.
// The whole state is one plain struct so it can be handed to the next
// program unchanged.
#pragma once

#include <cstdint>
#include <string_view>

namespace gt {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

/// Everything the screen is: plain data, copyable byte for byte.
struct ScreenState {
  Cell cells[kRows][kCols];
  int row = 1;                // cursor row 1-25
  int col = 1;                // cursor column 1-80
  bool pending_wrap = false;  // a character was written in column 80
  bool cursor_visible = false;
  int cursor_start = 0;  // scan lines of the cursor shape
  int cursor_stop = 7;
  int border = 0;
  int fg = 7;  // BASIC foreground 0-31 (16 and up blink)
  int bg = 0;  // BASIC background 0-7
  bool operator==(const ScreenState&) const = default;
};

/// Builds a PC attribute byte from BASIC colours.
constexpr std::uint8_t make_attr(int fg, int bg) {
  return static_cast<std::uint8_t>(((fg & 16) ? 0x80 : 0) | ((bg & 7) << 4) | (fg & 15));
}

class Screen {
 public:
  Screen();

  /// COLOR fg, bg; a negative value leaves that colour as it is.
  void color(int fg, int bg = -1, int border = -1);
  /// LOCATE row, col; 0 leaves that coordinate as it is.
  void locate(int row, int col = 0);
  /// LOCATE ,,visible,start,stop.
  void cursor(bool visible);
  void cursor_shape(int start, int stop);
  /// PRINT text; (no line end).  Bytes are code-page-437 codes.
  void print(std::string_view text);
  /// PRINT (line end).
  void newline();
  /// CLS: every cell blank in the current colours, cursor home.
  void cls();
  /// Writes character bytes straight into screen memory from (row, col),
  /// keeping the attribute bytes; the cursor does not move.
  void poke_chars(int row, int col, std::string_view bytes);
  /// Blanks the characters (code 0) of rows `from_row` to 24, attributes kept.
  void clear_chars_to_bottom(int from_row);

  const Cell& at(int row, int col) const { return s_.cells[row - 1][col - 1]; }
  /// The characters of a row as bytes (code 0 reads as a blank).
  std::string row_text(int row) const;
  int row() const { return s_.row; }
  int col() const { return s_.col; }  // POS(0)
  int csrlin() const { return s_.row; }
  int fg() const { return s_.fg; }
  int bg() const { return s_.bg; }
  int border() const { return s_.border; }
  bool cursor_visible() const { return s_.cursor_visible; }
  int cursor_start() const { return s_.cursor_start; }
  int cursor_stop() const { return s_.cursor_stop; }

  const ScreenState& state() const { return s_; }
  ScreenState& state() { return s_; }

 private:
  void put(std::uint8_t ch);
  void line_feed();
  void scroll_up();

  ScreenState s_;
};

}  // namespace gt
