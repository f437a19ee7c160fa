// The renderer, checked by replaying its bytes on a small terminal emulator
// (does the terminal end up showing the model?) and by the exact bytes of the
// frames that matter for speed (a typed character, one changed cell).
#include "platform/terminal/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal/cp437.h"

namespace gt::term {
namespace {

// Enough of a VT100/xterm to replay what the renderer sends; anything else
// it is sent is a test failure.
class VirtualTerminal {
 public:
  // The pen is kept as it stood when the character was written, so expect_shows can compare both
  // with the model.
  struct Glyph {
    char32_t ch = ' ';
    Pen pen;
  };

  explicit VirtualTerminal(WindowSize size) { resize(size); }

  // As a terminal does: what fits stays where it was.
  void resize(WindowSize size) {
    // Cells gained by growing are blanks in the default pen. The cursor is pulled back inside when
    // the window shrinks, because put() and the erases index grid_ with it.
    size_ = size;
    grid_.resize(size.rows);
    for (auto& r : grid_) r.resize(size.cols);
    row_ = std::min(row_, size.rows - 1);
    col_ = std::min(col_, size.cols - 1);
  }

  // Cursor, pen and scrolling region persist between calls, so successive frames can be fed one by
  // one. An escape sequence has to lie whole within one call, since escape() looks no further than
  // this string.
  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = escape(bytes, i);
      } else if (c == '\r') {
        col_ = 0;
        wrap_ = false;
        ++i;
      } else if (c == '\a') {
        ++bells;
        ++i;
      } else if (c == '\n') {
        line_feed();
        ++i;
      } else if (c < 0x20 || c == 0x7f) {
        ADD_FAILURE() << "control byte " << int(c);
        ++i;
      } else {
        // The lead byte gives the length and its own data bits. For e2 94 82, n is 3 and the mask
        // 0x0F leaves 2; adding six bits twice gives 0x94 and then U+2502. The input is taken to
        // be well-formed UTF-8.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
        put(cp);
        i += n;
      }
    }
  }

  const Glyph& at(int r, int c) const { return grid_[r][c]; }
  // Counts the rows scrolled by line feeds, which lets a test tell the terminal's own scroll from
  // a repaint with the same result.
  int scrolled_lines = 0;
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible = false;
  int cursor_shape = 0;
  int bells = 0;

 private:
  // At the bottom of the scrolling region the region moves up one row and
  // the new row is blank in the current background.
  void line_feed() {
    wrap_ = false;
    int bottom = bottom_ < 0 ? size_.rows - 1 : bottom_;
    if (row_ != bottom) {
      // Away from the region's bottom, above or below it, a line feed only moves down. On the
      // window's last row it fails the test and leaves the cursor where it is.
      ASSERT_LT(row_, size_.rows - 1) << "the terminal would scroll";
      ++row_;
      return;
    }
    ++scrolled_lines;
    // Going from the top down reads each row before it is overwritten. Whole rows move, including
    // the columns right of the 80 that hold the border.
    for (int r = top_; r < bottom; ++r) grid_[r] = grid_[r + 1];
    for (auto& g : grid_[bottom]) g = {' ', pen_};
  }

  void erase_line_from(int col) {
    // Erased cells take the current pen, so an erase sent under the wrong pen shows up later as a
    // wrong background, reverse or underline.
    for (int c = col; c < size_.cols; ++c) grid_[row_][c] = {' ', pen_};
  }

  void put(char32_t cp) {
    // The wrap is deferred: a character in the last column leaves the cursor there, and only the
    // next character moves to the following row. That is why the bottom right cell can be drawn
    // without scrolling.
    if (wrap_) {
      col_ = 0;
      if (++row_ >= size_.rows) {
        ADD_FAILURE() << "the terminal would scroll";
        row_ = size_.rows - 1;
      }
      wrap_ = false;
    }
    grid_[row_][col_] = {cp, pen_};
    if (col_ + 1 < size_.cols) {
      ++col_;
    } else {
      wrap_ = true;
    }
  }

  // Parses and applies the sequence whose ESC is at i and returns the index of the byte after it.
  // If no '[' follows, only the ESC is skipped and feed() goes on from there.
  std::size_t escape(const std::string& b, std::size_t i) {
    if (i + 1 >= b.size() || b[i + 1] != '[') {
      ADD_FAILURE() << "not a control sequence at " << i;
      return i + 1;
    }
    std::size_t j = i + 2;
    bool priv = j < b.size() && b[j] == '?';
    if (priv) ++j;
    std::vector<int> p;
    std::string cur;
    std::string inter;
    for (; j < b.size(); ++j) {
      char c = b[j];
      if (c >= '0' && c <= '9') {
        cur += c;
      } else if (c == ';') {
        p.push_back(cur.empty() ? 0 : std::stoi(cur));
        cur.clear();
      } else if (c == ' ') {
        inter += c;
      } else {
        break;
      }
    }
    // The last number has no ';' after it, so it is stored here: "11;41" gives {11, 41}. With no
    // parameters at all p stays empty, which 'r' and 'm' below treat separately.
    if (!cur.empty() || !p.empty()) p.push_back(cur.empty() ? 0 : std::stoi(cur));
    char final = b[j];
    // A missing or zero parameter takes the default, so ESC [ H means row 1, column 1.
    auto arg = [&](std::size_t k, int dflt) { return k < p.size() && p[k] ? p[k] : dflt; };
    // Each sequence cancels a pending wrap, even a mere colour change. A character sent after one
    // overwrites the last column instead of starting the next row, so output relying on that wrap
    // would fail the comparison.
    wrap_ = false;
    if (priv) {
      // Other private sequences, such as the alternate screen or the Linux cursor shapes, are
      // accepted without effect.
      if (p == std::vector<int>{25}) cursor_visible = final == 'h';
    } else if (inter == " " && final == 'q') {
      cursor_shape = arg(0, 0);
    } else if (final == 'r') {
      // Parameters count from 1 and the fields from 0: 1;24 gives top_ 0 and bottom_ 23. Without
      // parameters the region is the whole window again. Either way the cursor goes home, so a
      // renderer has to place it afresh.
      top_ = arg(0, 1) - 1;
      bottom_ = p.empty() ? -1 : arg(1, size_.rows) - 1;
      row_ = col_ = 0;
    } else {
      switch (final) {
        case 'H':
          row_ = arg(0, 1) - 1;
          col_ = arg(1, 1) - 1;
          break;
        case 'A':
          row_ -= arg(0, 1);
          break;
        case 'B':
          row_ += arg(0, 1);
          break;
        case 'C':
          col_ += arg(0, 1);
          break;
        case 'D':
          col_ -= arg(0, 1);
          break;
        case 'G':
          col_ = arg(0, 1) - 1;
          break;
        case 'J':  // 2: the whole screen; 0: from the cursor on
          if (arg(0, 0) == 2) {
            for (auto& r : grid_)
              for (auto& g : r) g = {' ', pen_};
          } else {
            EXPECT_EQ(arg(0, 0), 0);
            erase_line_from(col_);
            for (int r = row_ + 1; r < size_.rows; ++r)
              for (auto& g : grid_[r]) g = {' ', pen_};
          }
          break;
        case 'K':
          EXPECT_EQ(arg(0, 0), 0);
          erase_line_from(col_);
          break;
        case 'm':
          sgr(p.empty() ? std::vector<int>{0} : p);
          break;
        default:
          ADD_FAILURE() << "unexpected sequence final " << final;
      }
      // A real terminal stops the cursor at the edge. Here it is not clamped, so a move that
      // overshoots is reported instead of hidden.
      EXPECT_TRUE(row_ >= 0 && row_ < size_.rows && col_ >= 0 && col_ < size_.cols)
          << "cursor off the window at " << row_ << "," << col_;
    }
    return j + 1;
  }

  void sgr(const std::vector<int>& p) {
    // Parameters apply from left to right, so a 0 clears only what came before it: "0;1" ends as
    // plain bold.
    for (int v : p) {
      if (v == 0)
        pen_ = Pen{};
      else if (v == 1)
        pen_.bold = true;
      else if (v == 4)
        pen_.underline = true;
      else if (v == 5)
        pen_.blink = true;
      else if (v == 7)
        pen_.reverse = true;
      else if (v == 22)
        pen_.bold = false;
      else if (v == 24)
        pen_.underline = false;
      else if (v == 25)
        pen_.blink = false;
      else if (v == 27)
        pen_.reverse = false;
      else if (v == 39)
        pen_.fg = 0;
      else if (v == 49)
        pen_.bg = 0;
      else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97))
        pen_.fg = static_cast<std::uint8_t>(v);
      else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107))
        pen_.bg = static_cast<std::uint8_t>(v);
      else
        ADD_FAILURE() << "unexpected SGR " << v;
    }
  }

  WindowSize size_;
  std::vector<std::vector<Glyph>> grid_;
  int row_ = 0, col_ = 0;
  int top_ = 0, bottom_ = -1;  // the scrolling region; -1: the last row
  // Set when the last column has been written and the cursor still stands on it.
  bool wrap_ = false;
  Pen pen_;
};

bool blank(std::uint8_t ch) { return ch == 0 || ch == ' ' || ch == 255; }

// Does the terminal show the model?  A blank only has to show its background.
void expect_shows(const VirtualTerminal& vt, const ScreenState& m, ColorMode mode) {
  // Only the 80x25 cells are compared; the border area is left to the tests that use it. An ASSERT
  // here leaves just this helper, so a caller that loops has to check for the failure itself.
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const Cell& cell = m.cells[r][c];
      const auto& g = vt.at(r, c);
      Pen want = pen_for(cell.attr, mode);
      // Foreground, bold and blink are not compared for a blank. Character 255 may arrive as a
      // no-break space, hence 0xA0 beside the plain one.
      if (blank(cell.ch)) {
        ASSERT_TRUE(g.ch == ' ' || g.ch == 0xA0) << r << "," << c;
        ASSERT_EQ(g.pen.bg, want.bg) << r << "," << c;
        ASSERT_EQ(g.pen.reverse, want.reverse) << r << "," << c;
        ASSERT_EQ(g.pen.underline, want.underline) << r << "," << c;
      } else {
        ASSERT_EQ(g.ch, cp437_glyph(cell.ch)) << r << "," << c;
        ASSERT_EQ(g.pen, want) << r << "," << c;
      }
    }
  }
  ASSERT_EQ(vt.cursor_visible, m.cursor_visible);
  // A hidden cursor may stand anywhere. The model counts rows and columns from 1, the emulator
  // from 0.
  if (m.cursor_visible) {
    ASSERT_EQ(vt.row(), m.row - 1);
    ASSERT_EQ(vt.col(), m.col - 1);
  }
}

class RendererTest : public ::testing::Test {
 protected:
  // Each call updates shown as if the bytes had been sent. A test that goes on to inspect vt must
  // therefore feed it the frames, while one that only compares bytes need not.
  std::string frame() { return render(model, shown, caps, size); }
  // A first frame already on the terminal.
  void settle() {
    vt.feed(frame());
    // The second, empty frame confirms that shown has caught up with the model, so the next frame
    // holds only what the test changes.
    ASSERT_EQ(frame(), "");
  }

  ScreenState model;
  ShownState shown;
  TerminalCaps caps;
  WindowSize size;
  // Declared after size because it is initialised from it; members are initialised in order of
  // declaration.
  VirtualTerminal vt{size};
};

TEST_F(RendererTest, FirstFrameClearsAndPaintsEveryCell) {
  model.cells[0][0] = {'A', make_attr(14, 1)};
  // Foreground 28 is 12 plus 16 for blinking. Drawing this cell must not scroll the window.
  model.cells[24][79] = {0xDB, make_attr(28, 4)};  // a blinking block in the last cell
  std::string bytes = frame();
  // rfind with position 0 tests for a prefix. The pen is reset before the clear because erased
  // cells take the current background.
  EXPECT_EQ(bytes.rfind("\x1b[?25l\x1b[0m\x1b[H\x1b[2J", 0), 0u) << bytes.substr(0, 20);
  vt.feed(bytes);
  expect_shows(vt, model, caps.color);
  EXPECT_EQ(frame(), "") << "an unchanged screen costs nothing";
}

// After each frame the terminal's cursor already stands where the next character goes and the pen
// already fits, so only the glyph remains to be sent.
TEST_F(RendererTest, TypedCharacterAtTheCursorIsOneByte) {
  Screen s;
  s.color(15, 1);
  s.cls();
  s.locate(10, 20);
  s.print("Name: ");
  s.cursor(true);
  s.cursor_shape(0, 7);
  model = s.state();
  settle();
  s.print("J");
  model = s.state();
  EXPECT_EQ(frame(), "J");
  s.print("o");
  model = s.state();
  EXPECT_EQ(frame(), "o");
}

TEST_F(RendererTest, OneChangedCellIsItsPositionPenAndGlyph) {
  settle();
  model.cells[10][40] = {0xB3, make_attr(14, 1)};
  // Row 10 and column 40 become 11;41, yellow on blue is 93;44, and the last three bytes are
  // U+2502 in UTF-8.
  EXPECT_EQ(frame(), "\x1b[11;41H\x1b[93;44m\xe2\x94\x82");
  model.cells[10][41] = {'x', make_attr(14, 1)};
  EXPECT_EQ(frame(), "x") << "the cursor is there and the pen is set";
  model.cells[10][44] = {'y', make_attr(14, 1)};
  // Writing 'x' in column 41 left the cursor at 42, so reaching 44 takes a move of 2.
  EXPECT_EQ(frame(), "\x1b[2Cy") << "a short move right";
}

TEST_F(RendererTest, AfterTheLastColumnTheCursorIsPlacedAbsolutely) {
  model.cursor_visible = true;
  model.row = 6;
  model.col = 80;
  settle();
  model.cells[5][79] = {'Z', 0x07};
  std::string bytes = frame();
  EXPECT_EQ(bytes, "Z\x1b[6;80H") << "the terminal waits to wrap: no relative move from there";
  vt.feed(bytes);
  expect_shows(vt, model, caps.color);
}

TEST_F(RendererTest, UnchangedCellsInAShortGapAreRewrittenWhenCheaperThanAMove) {
  for (int c = 0; c < kCols; ++c) model.cells[3][c] = {'.', 0x07};
  settle();
  model.cells[3][10] = {'a', 0x07};
  model.cells[3][12] = {'b', 0x07};
  // Sending the unchanged '.' again costs one byte, while even the shortest move right, ESC [ C,
  // costs three.
  EXPECT_EQ(frame(), "\x1b[4;11Ha.b");
}

TEST_F(RendererTest, BlanksThatDifferOnlyInForegroundAreNotSent) {
  settle();
  // The background stays black, so the 2000 cells look as before although both their bytes may
  // differ.
  for (auto& row : model.cells)
    for (auto& cell : row) cell = {0, make_attr(14, 0)};  // clear-to-bottom style blanks
  EXPECT_EQ(frame(), "");
}

TEST_F(RendererTest, CursorVisibilityAndShape) {
  settle();
  model.cursor_visible = true;
  model.cursor_start = 0;
  model.cursor_stop = 7;
  model.row = 5;
  model.col = 9;
  // The cursor is placed and shaped before it is shown, so it does not appear at its old position.
  EXPECT_EQ(frame(), "\x1b[5;9H\x1b[2 q\x1b[?25h");
  model.cursor_start = 4;  // insert mode
  EXPECT_EQ(frame(), "\x1b[4 q");
  model.cursor_visible = false;
  EXPECT_EQ(frame(), "\x1b[?25l");
}

TEST(Renderer, NoCursorShapesForATerminalWithoutThem) {
  ScreenState model;
  model.cursor_visible = true;
  ShownState shown;
  std::string bytes = render(model, shown, {ColorMode::kSixteen, CursorStyle::kNone}, {});
  EXPECT_EQ(bytes.find(" q"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[?25h"), std::string::npos);
}

TEST(Renderer, TheLinuxConsoleGetsItsOwnCursorShapes) {
  ScreenState model;
  model.cursor_visible = true;
  ShownState shown;
  TerminalCaps caps{ColorMode::kEight, CursorStyle::kLinux};
  std::string bytes = render(model, shown, caps, {});
  EXPECT_NE(bytes.find("\x1b[?6c"), std::string::npos) << "the block";
  model.cursor_start = 4;  // insert mode
  EXPECT_EQ(render(model, shown, caps, {}), "\x1b[?2c");
  EXPECT_EQ(leave_sequence(caps), "\x1b[0m\x1b[?0c\x1b[?25h\x1b[?1049l");
}

TEST_F(RendererTest, PrintScrollingIsTheTerminalsOwnScroll) {
  Screen s;
  s.color(14, 1);
  s.cls();
  s.locate(25, 1);
  s.print("status row, never scrolled");
  s.locate(1, 1);
  for (int i = 1; i <= 30; ++i) {
    // The varying number and run of dots make the rows differ, so a missed or wrong scroll cannot
    // pass as an unchanged screen.
    s.print("report line " + std::to_string(i) + " " + std::string(i % 40, '.'));
    s.newline();
  }
  model = s.state();
  settle();
  for (int lines = 1; lines <= 3; ++lines) {
    for (int i = 0; i < lines; ++i) {
      s.print("one more line");
      s.newline();
    }
    model = s.state();
    std::string bytes = frame();
    int scrolled_before = vt.scrolled_lines;
    vt.feed(bytes);
    expect_shows(vt, model, caps.color);
    // Equal contents alone would also result from a repaint; the count shows that the terminal did
    // the scrolling.
    EXPECT_EQ(vt.scrolled_lines - scrolled_before, lines);
    // the scroll itself, then each new row: a line's text and its blanks
    EXPECT_LE(bytes.size(), 20 + lines * 100u) << lines << " lines";
  }
}

TEST_F(RendererTest, TheBorderColourFillsTheWindowOutsideTheScreen) {
  model.border = 9;  // light blue
  // An erase to the end of the line sent while the cursor still waits on the last column would
  // wipe this character.
  model.cells[0][79] = {'X', 0x07};
  settle();
  EXPECT_EQ(vt.at(0, 79).ch, U'X') << "in exactly 80x25 nothing can show it";
  size = {30, 100};
  vt.resize(size);
  vt.feed(frame());
  expect_shows(vt, model, caps.color);
  // The corners of the outside area: just right of the first row, the far end of the last screen
  // row, just below the screen, and the window's last cell. Light blue is DOS 9, which gives 104
  // as a bright background.
  for (auto [r, c] : {std::pair{0, 80}, {24, 99}, {25, 0}, {29, 99}})
    EXPECT_EQ(vt.at(r, c).pen.bg, 104) << r << "," << c;
  model.border = 2;
  vt.feed(frame());
  EXPECT_EQ(vt.at(10, 90).pen.bg, 42);
  EXPECT_EQ(vt.at(27, 5).pen.bg, 42);
  EXPECT_EQ(frame(), "") << "painted once";
  // rows that scroll in get the border beside them too
  Screen s;
  // Starting from the model already drawn keeps its border and cells. The six lines printed from
  // row 24 then reach the terminal as a single frame.
  s.state() = model;
  s.locate(24, 1);
  for (int i = 0; i < 3; ++i) {
    s.print("scrolled line " + std::to_string(i));
    s.newline();
  }
  for (int i = 0; i < 3; ++i) {
    s.print("and on");
    s.newline();
  }
  model = s.state();
  vt.feed(frame());
  expect_shows(vt, model, caps.color);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(vt.at(r, 95).pen.bg, 42) << r;
}

TEST_F(RendererTest, ANewWindowSizeRepaintsEverything) {
  model.cells[2][2] = {'Q', 0x1E};
  settle();
  size = {30, 100};
  vt.resize(size);
  std::string bytes = frame();
  // The emulator keeps the old picture when it grows, so a matching screen would not prove a
  // repaint; the clear has to be found in the bytes.
  EXPECT_NE(bytes.find("\x1b[2J"), std::string::npos);
  vt.feed(bytes);
  expect_shows(vt, model, caps.color);
}

TEST_F(RendererTest, TooSmallWindowShowsTheNoticeThenRepaints) {
  settle();
  std::string notice = render_too_small(shown, {20, 40});
  EXPECT_NE(notice.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(notice.find("Please make the terminal at least 80"), std::string::npos);
  // The text up to "80" takes 36 columns and " columns" would make it 44, too wide for 40, so the
  // rest starts on row 2.
  EXPECT_NE(notice.find("\x1b[2Hcolumns by 25 rows."), std::string::npos) << "wrapped at a blank";
  vt.feed(notice);
  vt.feed(frame());
  expect_shows(vt, model, caps.color);
}

// Random screens, frame after frame: the terminal always ends up showing the
// model, in every colour mode and through window changes.
TEST(Renderer, RandomFramesAlwaysLeaveTheTerminalShowingTheModel) {
  for (ColorMode mode : {ColorMode::kSixteen, ColorMode::kEight, ColorMode::kMono}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(1985);
    // Space, 0 and 255 are all blanks, so changes between cells that look alike come up often.
    const std::uint8_t chars[] = {' ', 0, 'a', 'B', 0xB3, 0xC4, 0xDB, 255, 1, 127};
    // In monochrome these cover bold (0x0F), reverse (0x70), blinking (0x8C) and underline (0x01).
    const std::uint8_t attrs[] = {0x07, 0x0F, 0x1E, 0x70, 0x8C, 0x01, 0x47};
    TerminalCaps caps{mode, CursorStyle::kDecscusr};
    WindowSize size;
    VirtualTerminal vt(size);
    ScreenState model;
    ShownState shown;
    for (int f = 0; f < 300; ++f) {
      // About a quarter of the frames change up to 400 runs of cells; the others change 0 to 11,
      // so cursor-only frames occur too.
      int changes = rng() % 4 == 0 ? 400 : rng() % 12;
      for (int k = 0; k < changes; ++k) {
        int r = rng() % kRows, c = rng() % kCols;
        int run = 1 + rng() % 6;
        for (int i = 0; i < run && c + i < kCols; ++i)
          model.cells[r][c + i] = {chars[rng() % std::size(chars)],
                                   attrs[rng() % std::size(attrs)]};
      }
      if (rng() % 5 == 0) {  // rows 1-24 scroll up, as PRINT does
        int k = 1 + rng() % 3;
        // Rows are copied from the top down, so each source is still unchanged when read. With k =
        // 2, row 21 takes row 23, rows 22 and 23 become blank, and row 24 stays put.
        for (int r = 0; r < kRows - 1; ++r) {
          for (int c = 0; c < kCols; ++c)
            model.cells[r][c] = r + k < kRows - 1 ? model.cells[r + k][c] : Cell{};
        }
      }
      model.cursor_visible = rng() % 3 != 0;
      model.cursor_start = rng() % 2 ? 0 : 4;
      model.row = 1 + rng() % kRows;
      model.col = 1 + rng() % kCols;
      // True for frames 96, 193 and 290, so the window goes large, back to 80x25 and large again.
      if (f % 97 == 96) {
        size = size.cols == kCols ? WindowSize{31, 120} : WindowSize{};
        vt.resize(size);
      }
      vt.feed(render(model, shown, caps, size));
      expect_shows(vt, model, mode);
      // The ASSERTs left only expect_shows; returning here stops at the first bad frame instead of
      // reporting the ones after it.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(Renderer, PensOfTheColourModes) {
  struct Case {
    std::uint8_t attr;
    ColorMode mode;
    Pen pen;
  };
  // Pens are listed as foreground, background, bold, blink, underline, reverse. Foregrounds from
  // 16 up add blinking: 28 is bright red (12) and 23 is plain white (7).
  const Case cases[] = {
      {make_attr(7, 0), ColorMode::kSixteen, {37, 40}},
      {make_attr(1, 0), ColorMode::kSixteen, {34, 40}},   // DOS blue is ANSI 4
      {make_attr(4, 2), ColorMode::kSixteen, {31, 42}},   // DOS red on green
      {make_attr(6, 3), ColorMode::kSixteen, {33, 46}},   // brown on cyan
      {make_attr(14, 5), ColorMode::kSixteen, {93, 45}},  // yellow, bright foreground
      {make_attr(28, 0), ColorMode::kSixteen, {91, 40, false, true}},
      {make_attr(14, 5), ColorMode::kEight, {33, 45, true}},  // bright as bold
      {make_attr(9, 0), ColorMode::kEight, {34, 40, true}},
      {make_attr(7, 0), ColorMode::kMono, {}},
      {make_attr(15, 0), ColorMode::kMono, {0, 0, true}},
      {make_attr(0, 7), ColorMode::kMono, {0, 0, false, false, false, true}},
      {make_attr(1, 0), ColorMode::kMono, {0, 0, false, false, true}},
      {make_attr(23, 0), ColorMode::kMono, {0, 0, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pen_for(c.attr, c.mode), c.pen)
        << "attr " << int(c.attr) << " mode " << static_cast<int>(c.mode);
  }
}

TEST(Renderer, ColourZeroOnZeroIsInvisibleInMonochrome) {
  for (std::uint8_t attr : {make_attr(0, 0), make_attr(8, 0)}) {
    ScreenState model;
    // A solid block would light up the cell if drawn, so it has to be sent as a blank. The block
    // in 0x07 beside it shows that others are still drawn.
    model.cells[0][0] = {0xDB, attr};  // the title bar's blocks
    model.cells[0][1] = {0xDB, 0x07};
    ShownState shown;
    VirtualTerminal vt{WindowSize{}};
    vt.feed(render(model, shown, {ColorMode::kMono, CursorStyle::kDecscusr}, {}));
    EXPECT_EQ(vt.at(0, 0).ch, U' ') << int(attr);
    EXPECT_EQ(vt.at(0, 1).ch, U'\u2588');
  }
}

TEST(Renderer, SgrChangesOnlyWhatDiffers) {
  ScreenState model;
  ShownState shown;
  TerminalCaps caps{ColorMode::kEight, CursorStyle::kNone};
  // The bytes are dropped; the call only brings shown up to date, so the next frames contain just
  // the differences.
  render(model, shown, caps, {});
  model.cells[0][0] = {'a', make_attr(15, 0)};
  EXPECT_EQ(render(model, shown, caps, {}), "\x1b[H\x1b[1ma") << "bold on, colours kept";
  model.cells[0][1] = {'b', make_attr(2, 0)};
  // Going from bright white to green on the same black drops bold (22) and sets 32; the background
  // is not repeated. No move is needed, as the cursor followed the 'a'.
  EXPECT_EQ(render(model, shown, caps, {}), "\x1b[22;32mb");
  caps.color = ColorMode::kMono;
  // Forces a full repaint, so the pens of the whole screen are sent in the new mode.
  shown.valid = false;
  std::string mono = render(model, shown, caps, {});
  std::regex sgr("\x1b\\[([0-9;]*)m");
  int seen = 0;
  for (auto it = std::sregex_iterator(mono.begin(), mono.end(), sgr); it != std::sregex_iterator();
       ++it, ++seen) {
    std::stringstream params((*it)[1].str());
    for (std::string p; std::getline(params, p, ';');) {
      int v = std::stoi(p);
      EXPECT_TRUE(v < 30 || v > 49) << "colour SGR " << v << " in monochrome";
    }
  }
  // Without this count, a frame in which the pattern matched nothing would pass the loop
  // unchecked.
  EXPECT_GE(seen, 2) << "the bold cell and the plain ones";
}

TEST(Renderer, FinalTextKeepsTheRowsUpToTheLastWrittenOne) {
  Screen s;
  s.locate(1, 1);
  s.print("\xC9\xCD\xBB Title");
  s.locate(3, 5);
  s.print(":Returning to System Level.   ");
  // The explicit length is needed because a plain literal would end at the first NUL. These cells
  // count as blank, so row 5 is dropped, while the empty row 2 stays because row 3 has text.
  s.poke_chars(5, 1, std::string("\0\0", 2));
  EXPECT_EQ(
      final_text(s.state()),
      "\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97 Title\r\n\r\n    :Returning to System Level.\r\n");
  EXPECT_EQ(final_text(ScreenState{}), "");
}

TEST(Renderer, LeavingResetsTheShapeOnlyWhereItWasSet) {
  // The pen and shape are reset before the alternate screen is left, so the normal screen comes
  // back with the default pen.
  EXPECT_EQ(leave_sequence({ColorMode::kSixteen, CursorStyle::kDecscusr}),
            "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l");
  EXPECT_EQ(leave_sequence({ColorMode::kSixteen, CursorStyle::kNone}),
            "\x1b[0m\x1b[?25h\x1b[?1049l");
}

}  // namespace
}  // namespace gt::term
