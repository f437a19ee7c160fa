// What the terminal renderer costs: bytes sent and time per frame.
//
// Before the timings it prints the bytes of the frames that matter and fails
// (exit status 1) when one grows past its bound, so the CTest run of this
// program catches a renderer that starts repainting what did not change:
//   typed character   one key echoed at the visible cursor of an input field
//                     (in the field's colour, so with one SGR change)
//   next character    the key after it (same colour)
//   one cell          one cell elsewhere changes character and colour
//   status row        a whole row of 80 cells rewritten in another colour
//   full redraw       the whole form painted anew (first frame, window change)
//   worst redraw      every cell in another colour than its neighbour
//   scrolled line     a full report screen scrolled up by one printed line
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/renderer.h"

namespace {

using gt::Screen;
using gt::term::ShownState;

const gt::term::TerminalCaps kCaps{gt::term::ColorMode::kSixteen, gt::term::CursorStyle::kDecscusr};
const gt::term::WindowSize kWindow{};

// A data-entry form as the programs draw it: a frame, a title, labelled
// fields, a status row, and the cursor waiting in a field.
Screen form() {
  Screen s;
  s.color(15, 0, 0);
  s.cls();
  s.color(9, 0);
  s.locate(1, 1);
  s.print("\xC9" + std::string(78, '\xCD') + "\xBB");
  for (int r = 2; r <= 4; ++r) {
    s.locate(r, 1);
    s.print("\xBA");
    s.locate(r, 80);
    s.print("\xBA");
  }
  s.locate(5, 1);
  s.print("\xC8" + std::string(78, '\xCD') + "\xBC");
  s.color(15, 0);
  s.locate(3, 32);
  s.print("Stock Inventory");
  for (int r = 7; r <= 20; ++r) {
    s.color(10, 0);
    s.locate(r, 3);
    s.print("Field " + std::to_string(r - 6) + " :");
    s.color(14, 1);
    s.locate(r, 16);
    s.print(std::string(20, '.'));
  }
  s.color(0, 7);
  s.locate(25, 1);
  s.print(std::string(79, ' '));
  s.color(15, 0);
  s.locate(9, 16);
  s.cursor(true);
  s.cursor_shape(0, 7);
  return s;
}

Screen checkerboard() {
  Screen s;
  for (int r = 1; r <= gt::kRows; ++r) {
    for (int c = 1; c <= gt::kCols; ++c) {
      s.color((r + c) % 15 + 1, (r * c) % 8);
      s.locate(r, c);
      s.print(std::string(1, static_cast<char>('A' + (r + c) % 26)));
    }
  }
  return s;
}

// A report that has filled the screen and scrolls on, line by line.
Screen report_lines(int lines) {
  Screen s;
  s.color(14, 1);
  s.cls();
  for (int i = 1; i <= lines; ++i) {
    s.print("Field " + std::to_string(i) + " ....... Text      Width " + std::to_string(i % 40) +
            "   Start " + std::to_string(i * 12));
    s.newline();
  }
  return s;
}

struct Measured {
  std::size_t typed_char, next_char, one_cell, status_row, full_redraw, worst_redraw, scrolled_line;
};

std::size_t frame(const Screen& s, ShownState& shown) {
  return gt::term::render(s.state(), shown, kCaps, kWindow).size();
}

Measured measure() {
  Measured m{};
  Screen s = form();
  ShownState shown;
  m.full_redraw = frame(s, shown);
  s.color(14, 1);
  s.print("A");
  m.typed_char = frame(s, shown);
  s.print("B");
  m.next_char = frame(s, shown);
  s.cursor(false);
  frame(s, shown);
  s.color(12, 4);
  s.locate(15, 60);
  s.print("*");
  m.one_cell = frame(s, shown);
  s.color(15, 2);
  s.locate(25, 1);
  s.print(" Saving record 12 of 40" + std::string(56, ' '));
  m.status_row = frame(s, shown);
  ShownState fresh;
  m.worst_redraw = frame(checkerboard(), fresh);
  Screen report = report_lines(30);
  ShownState scrolled;
  frame(report, scrolled);
  report.print("Field 31 ....... Numeric   Width 12   Start 372");
  report.newline();
  m.scrolled_line = frame(report, scrolled);
  return m;
}

bool check(const Measured& m) {
  struct Row {
    const char* what;
    std::size_t bytes, bound;
  };
  const Row rows[] = {
      {"typed character", m.typed_char, 40},  {"next character", m.next_char, 40},
      {"one cell", m.one_cell, 40},           {"status row", m.status_row, 200},
      {"full redraw", m.full_redraw, 6000},   {"worst redraw", m.worst_redraw, 30000},
      {"scrolled line", m.scrolled_line, 150}};
  bool ok = true;
  std::printf("%-16s %7s %7s\n", "frame", "bytes", "bound");
  for (const Row& r : rows) {
    bool within = r.bytes <= r.bound;
    std::printf("%-16s %7zu %7zu%s\n", r.what, r.bytes, r.bound, within ? "" : "  TOO MANY");
    ok = ok && within;
  }
  return ok;
}

void BM_TypedCharacter(benchmark::State& state) {
  Screen s = form();
  ShownState shown;
  frame(s, shown);
  std::size_t bytes = 0;
  int i = 0;
  for (auto _ : state) {
    s.locate(9, 16 + i % 20);
    s.print(std::string(1, static_cast<char>('a' + i % 26)));
    bytes += frame(s, shown);
    ++i;
  }
  state.counters["bytes/frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TypedCharacter);

void BM_FullRedraw(benchmark::State& state) {
  Screen s = form();
  ShownState shown;
  std::size_t bytes = 0;
  for (auto _ : state) {
    shown.valid = false;
    bytes += frame(s, shown);
  }
  state.counters["bytes/frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRedraw);

void BM_UnchangedScreen(benchmark::State& state) {
  Screen s = form();
  ShownState shown;
  frame(s, shown);
  for (auto _ : state) benchmark::DoNotOptimize(frame(s, shown));
}
BENCHMARK(BM_UnchangedScreen);

}  // namespace

int main(int argc, char** argv) {
  if (!check(measure())) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
