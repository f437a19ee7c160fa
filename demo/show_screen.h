// What the pages of the slide show share: writing in given colours, the
// page header, the speed switch with its pause, and the bar charts.
//
// Colours are BASIC COLOR numbers; every write sets both the foreground
// and the background, as the pages are drawn on several backgrounds.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace gt::show {

inline constexpr const char* kRival = "TESSADEX";
inline constexpr int kRivalColour = 12;
inline constexpr int kOwnColour = 9;

/// One piece of a line: a text in its colours.
struct Span {
  int fg;
  int bg;
  std::string text;
};

class ShowScreen {
 public:
  explicit ShowScreen(Platform& p) : console(p.console), screen(p.screen()) {}

  /// COLOR fg,bg : LOCATE row,col : PRINT text;
  void at(int row, int col, int fg, int bg, const std::string& text);
  /// The pieces one after the other from (row, col).
  void spans(int row, int col, const std::vector<Span>& pieces);
  /// COLOR 15,0,0, a clear screen and the header line on row 1.
  void page_header();
  /// The pause between two steps; returns at once in the fast pass.
  void pause();
  /// The short hold between two characters of a drawn path (slow pass only).
  void step();

  Console& console;
  Screen& screen;
  bool fast = false;  // the speed switch
};

/// A bar of a chart: its columns, colour, value and the figure shown in
/// brackets above it ("" for none).
struct Bar {
  int col;
  int width;
  int colour;
  double value;
  std::string figure;
};

/// A bar chart: the scale from the top (the first mark stands for "more
/// than"), printed right-aligned in `label_width` columns from `left`, a
/// double-line axis to `axis_end`, and its bars.  A bar fills every mark
/// row whose value it reaches.
struct Chart {
  int top;
  int left;
  int label_width;
  int axis_end;
  std::vector<double> marks;
  std::vector<Bar> bars;
};
void draw_chart(ShowScreen& s, const Chart& chart);
/// The rows of `marks` a bar of `value` fills.
int bar_rows(const std::vector<double>& marks, double value);
/// The legend of both products on `row` and the trademark notice below it.
void draw_legend(ShowScreen& s, int row, int col);

// The pages.
void intro_page(ShowScreen& s);
/// The three records and their animation, slow and then fast.
void records_page(ShowScreen& s);
void speed_page(ShowScreen& s);
void factors_page(ShowScreen& s);
void effort_page(ShowScreen& s);
void ordering_page(ShowScreen& s);

}  // namespace gt::show
