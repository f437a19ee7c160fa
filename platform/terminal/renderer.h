// Drawing the screen model on a terminal, sending only what changed.
//
// ShownState is what the terminal displays right now (cells as drawn, cursor,
// SGR pen, cursor visibility and shape).  render() compares the model with
// it, emits the bytes that make the terminal show the model, and updates it,
// so after every frame ShownState equals what the terminal displays.  Cells
// that look the same (a blank is a blank whatever its foreground) are not
// sent; cursor moves take the shortest form and SGR is sent only when the pen
// changes.  When rows 1-24 have moved up as a block (PRINT scrolling), the
// terminal scrolls them itself and only the rows that come in are sent.  Everything here is plain
// data so it can be handed to the next program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace gt::term {

enum class ColorMode : std::uint8_t { kMono, kEight, kSixteen };

/// How the terminal is told the cursor's shape.
enum class CursorStyle : std::uint8_t {
  kNone,      // it cannot be: the terminal's own shape stays
  kDecscusr,  // ESC [ n SP q (2 block, 4 underline, 0 the default)
  kLinux,     // the Linux console's ESC [ ? n c (6 block, 2 underline, 0 default)
};

/// What the terminal can do.
struct TerminalCaps {
  ColorMode color = ColorMode::kSixteen;
  CursorStyle cursor = CursorStyle::kDecscusr;
};

struct WindowSize {
  int rows = kRows;
  int cols = kCols;
  bool fits() const { return rows >= kRows && cols >= kCols; }
  bool operator==(const WindowSize&) const = default;
};

/// The SGR state of the terminal: colour parameters (0 for the terminal's
/// default colour) and the attributes.
struct Pen {
  std::uint8_t fg = 0;  // 30-37 or 90-97
  std::uint8_t bg = 0;  // 40-47
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool operator==(const Pen&) const = default;
};

/// The pen a PC attribute byte is drawn with.  DOS colour n is ANSI colour
/// 0,4,2,6,1,5,3,7 [n]; bright foregrounds are 90-97 with 16 colours and bold
/// with 8; monochrome uses bold (bright), underline (foreground 1 on black),
/// reverse (a background) and blink only.
Pen pen_for(std::uint8_t attr, ColorMode mode);

struct ShownState {
  Cell cells[kRows][kCols];
  bool valid = false;  // false: unknown, the next frame clears and repaints
  WindowSize size;     // the window the picture was drawn on
  int cur_row = -1;    // the terminal's cursor, 0-based; -1 when unknown
  int cur_col = -1;
  bool pen_known = false;
  Pen pen;
  int cursor_visible = -1;  // -1 unknown, 0 hidden, 1 shown
  int cursor_shape = 0;     // shape sent: 0 none (the terminal's own), 2 block, 4 underline
  int border = -1;          // the border colour painted outside 80x25; -1 none
};

/// The bytes that make a terminal of `size` (at least 80x25) that shows
/// `shown` show `model`; `shown` then describes the terminal.  A window of
/// another size than the one drawn on is cleared and repainted.  In a window
/// larger than 80x25 the area outside the screen shows the border colour
/// (in colour modes; a monochrome display has none).
std::string render(const ScreenState& model, ShownState& shown, const TerminalCaps& caps,
                   WindowSize size);

/// The notice shown instead of the screen in a window smaller than 80x25;
/// afterwards `shown` is invalid, so the next render() repaints everything.
std::string render_too_small(ShownState& shown, WindowSize size);

/// The screen's rows as text for the normal screen after the program ends:
/// trailing blanks and trailing blank rows dropped, each row ended by CR LF.
std::string final_text(const ScreenState& model);

/// Resets what a program changed on the terminal and leaves the alternate
/// screen.
std::string leave_sequence(const TerminalCaps& caps);

inline constexpr const char* kEnterSequence = "\x1b[?1049h";

}  // namespace gt::term
