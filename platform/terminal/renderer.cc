// The frame renderer: cell diffing, cursor moves and SGR changes.
#include "platform/terminal/renderer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/terminal/cp437.h"

namespace gt::term {
namespace {

constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kMaxGapFill = 4;
constexpr std::string_view kTooSmall = "Please make the terminal at least 80 columns by 25 rows.";

bool is_blank(std::uint8_t ch) { return ch == 0 || ch == ' ' || ch == 255; }

// The character a cell shows: on a monochrome display a foreground of
// colour 0 (or 8) on background 0 is not displayed at all.
std::uint8_t shown_char(const Cell& cell, ColorMode mode) {
  return mode == ColorMode::kMono && (cell.attr & 0x77) == 0 ? ' ' : cell.ch;
}

// A blank shows only its background (and underline or reverse video).
bool blank_alike(const Pen& a, const Pen& b) {
  return a.bg == b.bg && a.reverse == b.reverse && a.underline == b.underline;
}

bool same_look(const Cell& a, const Cell& b, ColorMode mode) {
  if (a == b) return true;
  Pen pa = pen_for(a.attr, mode), pb = pen_for(b.attr, mode);
  std::uint8_t ca = shown_char(a, mode), cb = shown_char(b, mode);
  if (is_blank(ca) && is_blank(cb)) return blank_alike(pa, pb);
  return cp437_glyph(ca) == cp437_glyph(cb) && pa == pb;
}

std::string csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  return s + final;
}

std::string sgr_params(const Pen& from, const Pen& to, bool incremental) {
  std::vector<int> p;
  if (!incremental) p.push_back(0);
  if (incremental && from.bold && !to.bold) p.push_back(22);
  if (incremental && from.blink && !to.blink) p.push_back(25);
  if (incremental && from.underline && !to.underline) p.push_back(24);
  if (incremental && from.reverse && !to.reverse) p.push_back(27);
  Pen base = incremental ? from : Pen{};
  if (to.bold && !base.bold) p.push_back(1);
  if (to.underline && !base.underline) p.push_back(4);
  if (to.blink && !base.blink) p.push_back(5);
  if (to.reverse && !base.reverse) p.push_back(7);
  if (to.fg != base.fg) p.push_back(to.fg == 0 ? 39 : to.fg);
  if (to.bg != base.bg) p.push_back(to.bg == 0 ? 49 : to.bg);
  std::string s = "\x1b[";
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i) s += ';';
    s += std::to_string(p[i]);
  }
  return s + 'm';
}

class Frame {
 public:
  Frame(ShownState& shown, const ScreenState& model, ColorMode mode, WindowSize size)
      : shown_(shown), model_(model), mode_(mode), size_(size) {}

  std::string& out() { return out_; }

  void clear() {
    out_ += "\x1b[0m\x1b[H\x1b[2J";
    shown_.border = -1;
    shown_.pen = Pen{};
    shown_.pen_known = true;
    shown_.cur_row = shown_.cur_col = 0;
  }

  void move_to(int r, int c) {
    if (shown_.cur_row == r && shown_.cur_col == c) return;
    std::string best = position(r, c);
    if (shown_.cur_row >= 0 && shown_.cur_col >= 0) {
      auto consider = [&](std::string s) {
        if (s.size() < best.size()) best = std::move(s);
      };
      int cr = shown_.cur_row, cc = shown_.cur_col;
      if (r == cr) {
        if (c > cc) consider(csi(c - cc, 'C'));
        if (c < cc) consider(csi(cc - c, 'D'));
        consider(csi(c + 1, 'G'));
        if (c == 0) consider("\r");
        if (std::string fill = c > cc ? gap_fill(r, cc, c, best.size()) : ""; !fill.empty())
          consider(std::move(fill));
      } else {
        std::string vertical = r > cr ? csi(r - cr, 'B') : csi(cr - r, 'A');
        if (c == cc) consider(vertical);
        if (c == 0) consider("\r" + vertical);
      }
    }
    out_ += best;
    shown_.cur_row = r;
    shown_.cur_col = c;
  }

  void draw(int r, int c) {
    const Cell& want = model_.cells[r][c];
    move_to(r, c);
    Pen pen = pen_for(want.attr, mode_);
    std::uint8_t ch = shown_char(want, mode_);
    bool pen_ok =
        shown_.pen_known && (shown_.pen == pen || (is_blank(ch) && blank_alike(shown_.pen, pen)));
    if (!pen_ok) set_pen(pen);
    append_cp437(out_, ch);
    shown_.cells[r][c] = want;
    advance();
  }

  void set_pen(const Pen& pen) {
    std::string reset = sgr_params(shown_.pen, pen, false);
    if (shown_.pen_known) {
      std::string step = sgr_params(shown_.pen, pen, true);
      if (step.size() < reset.size()) reset = std::move(step);
    }
    out_ += reset;
    shown_.pen = pen;
    shown_.pen_known = true;
  }

  // Paints the window outside the 80x25 screen in the border colour: right
  // of rows `from`-`to` (0-based) and, with `below`, every row under the
  // screen.  Erasing fills with the pen's background.
  void paint_border(int from, int to, bool below) {
    int b = model_.border & 15;
    Pen pen;
    pen.bg = static_cast<std::uint8_t>((b < 8 || mode_ != ColorMode::kSixteen ? 40 : 100) +
                                       kAnsi[b & 7]);
    if (!(shown_.pen_known && shown_.pen == pen)) set_pen(pen);
    if (size_.cols > kCols) {
      for (int r = from; r <= to; ++r) {
        move_to(r, kCols);
        out_ += "\x1b[K";
      }
    }
    if (below && size_.rows > kRows) {
      move_to(kRows, 0);
      out_ += "\x1b[J";
    }
    shown_.border = b;
  }

 private:
  static std::string position(int r, int c) {
    if (c == 0) return r == 0 ? "\x1b[H" : "\x1b[" + std::to_string(r + 1) + "H";
    return "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
  }

  // Rewriting the unchanged cells between the cursor and the target can be
  // shorter than a move; only when they need no other pen.  "" otherwise.
  std::string gap_fill(int r, int from, int to, std::size_t limit) const {
    if (to - from > kMaxGapFill || !shown_.pen_known) return "";
    std::string s;
    for (int c = from; c < to; ++c) {
      const Cell& cell = model_.cells[r][c];
      Pen pen = pen_for(cell.attr, mode_);
      std::uint8_t ch = shown_char(cell, mode_);
      if (!(pen == shown_.pen || (is_blank(ch) && blank_alike(pen, shown_.pen)))) return "";
      append_cp437(s, ch);
      if (s.size() >= limit) return "";
    }
    return s;
  }

  // After the last column of the window the terminal waits to wrap: the
  // position is then taken as unknown.
  void advance() {
    if (++shown_.cur_col >= size_.cols) shown_.cur_row = shown_.cur_col = -1;
  }

  ShownState& shown_;
  const ScreenState& model_;
  ColorMode mode_;

  WindowSize size_;
  std::string out_;
};

// The bytes that set cursor shape `shape` (2 block, 4 underline, 0 the
// terminal's default).
std::string cursor_shape_sequence(CursorStyle style, int shape) {
  switch (style) {
    case CursorStyle::kNone:
      return "";
    case CursorStyle::kDecscusr:
      return "\x1b[" + std::to_string(shape) + " q";
    case CursorStyle::kLinux:
      return shape == 2 ? "\x1b[?6c" : shape == 4 ? "\x1b[?2c" : "\x1b[?0c";
  }
  return "";
}

// PRINT scrolls rows 1-24 (0-based 0..23) as a block.
constexpr int kScrollRows = kRows - 1;

bool same_row(const Cell* a, const Cell* b, ColorMode mode) {
  for (int c = 0; c < kCols; ++c) {
    if (!same_look(a[c], b[c], mode)) return false;
  }
  return true;
}

// The number of rows the model's rows 1-24 have moved up against what the
// terminal shows, when letting the terminal scroll them saves rows; 0
// otherwise.
int scrolled_by(const ScreenState& model, const ShownState& shown, ColorMode mode) {
  int in_place = 0;
  for (int r = 0; r < kScrollRows; ++r) in_place += same_row(shown.cells[r], model.cells[r], mode);
  int best = 0, best_rows = in_place;
  for (int k = 1; k < kScrollRows; ++k) {
    int rows = 0;
    for (int r = 0; r + k < kScrollRows; ++r)
      rows += same_row(shown.cells[r + k], model.cells[r], mode);
    if (rows > best_rows) {
      best = k;
      best_rows = rows;
    }
  }
  return best_rows >= in_place + 2 ? best : 0;
}

}  // namespace

Pen pen_for(std::uint8_t attr, ColorMode mode) {
  int fg = attr & 15, bg = (attr >> 4) & 7;
  Pen pen;
  pen.blink = (attr & 0x80) != 0;
  switch (mode) {
    case ColorMode::kSixteen:
      pen.fg = static_cast<std::uint8_t>((fg < 8 ? 30 : 90) + kAnsi[fg & 7]);
      pen.bg = static_cast<std::uint8_t>(40 + kAnsi[bg]);
      break;
    case ColorMode::kEight:
      pen.fg = static_cast<std::uint8_t>(30 + kAnsi[fg & 7]);
      pen.bg = static_cast<std::uint8_t>(40 + kAnsi[bg]);
      pen.bold = fg >= 8;
      break;
    case ColorMode::kMono:
      pen.bold = fg >= 8;
      pen.reverse = bg != 0;
      pen.underline = (fg & 7) == 1 && bg == 0;
      break;
  }
  return pen;
}

std::string render(const ScreenState& model, ShownState& shown, const TerminalCaps& caps,
                   WindowSize size) {
  Frame f(shown, model, caps.color, size);
  bool repaint = !shown.valid || !(shown.size == size);
  if (!model.cursor_visible && shown.cursor_visible != 0) {
    f.out() += "\x1b[?25l";
    shown.cursor_visible = 0;
  }
  if (repaint) f.clear();
  bool redraw[kRows] = {};
  if (int k = repaint ? 0 : scrolled_by(model, shown, caps.color)) {
    // The terminal scrolls rows 1-24 by k line feeds at the bottom of that
    // region.  The rows that come in are blank in the pen's background, which
    // is set to the one at the end of the first of them, so mostly only
    // their text is left to send.
    std::uint8_t blank_attr = model.cells[kScrollRows - k][kCols - 1].attr;
    Pen pen = pen_for(blank_attr, caps.color);
    bool exact = !pen.underline && !pen.reverse;  // a blank shows these too: draw all
    if (!(shown.pen_known && blank_alike(shown.pen, pen))) f.set_pen(pen);
    f.out() += "\x1b[1;" + std::to_string(kScrollRows) + "r\x1b[" + std::to_string(kScrollRows) +
               "H" + std::string(k, '\n') + "\x1b[r";
    for (int r = 0; r + k < kScrollRows; ++r)
      std::copy(shown.cells[r + k], shown.cells[r + k] + kCols, shown.cells[r]);
    for (int r = kScrollRows - k; r < kScrollRows; ++r) {
      std::fill(shown.cells[r], shown.cells[r] + kCols, Cell{' ', blank_attr});
      redraw[r] = !exact;
    }
    shown.cur_row = shown.cur_col = 0;  // leaving the region homes the cursor
    if (shown.border >= 0) f.paint_border(kScrollRows - k, kScrollRows - 1, false);
  }
  bool outside = size.rows > kRows || size.cols > kCols;
  if (caps.color != ColorMode::kMono && outside &&
      (repaint || shown.border != (model.border & 15))) {
    f.paint_border(0, kRows - 1, true);
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      if (repaint || redraw[r] || !same_look(shown.cells[r][c], model.cells[r][c], caps.color))
        f.draw(r, c);
    }
  }
  if (model.cursor_visible) {
    f.move_to(model.row - 1, model.col - 1);
    int shape = caps.cursor == CursorStyle::kNone ? 0 : model.cursor_start >= 4 ? 4 : 2;
    if (shape != shown.cursor_shape) {
      f.out() += cursor_shape_sequence(caps.cursor, shape);
      shown.cursor_shape = shape;
    }
    if (shown.cursor_visible != 1) {
      f.out() += "\x1b[?25h";
      shown.cursor_visible = 1;
    }
  }
  shown.valid = true;
  shown.size = size;
  return std::move(f.out());
}

std::string render_too_small(ShownState& shown, WindowSize size) {
  std::string out = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  // The notice, word-wrapped to the window.
  std::string_view rest = kTooSmall;
  int row = 1;
  int width = size.cols < 1 ? 1 : size.cols;
  while (!rest.empty() && row <= size.rows) {
    std::size_t take = rest.size();
    if (take > static_cast<std::size_t>(width)) {
      take = rest.rfind(' ', width);
      if (take == std::string_view::npos || take == 0) take = width;
    }
    out += "\x1b[" + std::to_string(row++) + "H";
    out += rest.substr(0, take);
    rest.remove_prefix(take);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  shown.valid = false;
  shown.pen = Pen{};
  shown.pen_known = true;
  shown.cur_row = shown.cur_col = -1;
  shown.cursor_visible = 0;
  return out;
}

std::string final_text(const ScreenState& model) {
  std::vector<std::string> rows;
  std::size_t used = 0;
  for (const auto& cells : model.cells) {
    int end = kCols;
    while (end > 0 && (cells[end - 1].ch == 0 || cells[end - 1].ch == ' ')) --end;
    std::string line;
    for (int c = 0; c < end; ++c) append_cp437(line, cells[c].ch);
    rows.push_back(std::move(line));
    if (end > 0) used = rows.size();
  }
  std::string out;
  for (std::size_t i = 0; i < used; ++i) out += rows[i] + "\r\n";
  return out;
}

std::string leave_sequence(const TerminalCaps& caps) {
  return "\x1b[0m" + cursor_shape_sequence(caps.cursor, 0) + "\x1b[?25h\x1b[?1049l";
}

}  // namespace gt::term
