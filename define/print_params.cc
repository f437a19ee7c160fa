// The print-parameter screen and the value of its entries.
#include "define/print_params.h"

#include <cmath>
#include <string>

#include "common/number_prefix.h"

namespace gt {

namespace {

// One row of the screen: its text, the member it shows and changes, and the lowest and highest
// value allowed. The member pointer lets one loop serve all the parameters.
struct Item {
  const char* text;
  int PrintParams::*value;
  int lo, hi;
};

// The order is the menu order, as digit n picks kItems[n - 1]. The ranges stand both in the text
// and in lo and hi, so change them together; a new row also needs the '6' in the key test raised.
constexpr Item kItems[] = {
    {"1). Printer Unit [LPTn:] (1-3) ", &PrintParams::unit, 1, 3},
    {"2). Type (0=Serial, 1=Parallel) ", &PrintParams::type, 0, 1},
    {"3). Max Line Length (40-132) ", &PrintParams::line_length, 40, 132},
    {"4). Buffer Clear Code (0-31) ", &PrintParams::clear_code, 0, 31},
    {"5). Skip Line (0=No, 1=Yes) ", &PrintParams::skip_line, 0, 1},
    {"6). Format (0=Packed, 1=1 per Line) ", &PrintParams::format, 0, 1},
};
// Text and dots fill 57 columns from column 8, so the "[" of each value stands in column 65.
constexpr std::size_t kDottedWidth = 57;

void show(Stage& stage, const PrintParams& params) {
  stage.title_frame();
  stage.at(8, 23, 10, "-- Defined Print Parameters --");
  int row = 11;
  for (const Item& item : kItems) {
    std::string text = item.text;
    text.resize(kDottedWidth, '.');
    stage.at(row++, 8, 14, text + "[" + std::to_string(params.*item.value) + "]");
  }
}

}  // namespace

std::optional<int> parameter_value(std::string_view entry, int lo, int hi) {
  // No number is 0; one too large for any type is infinite, so outside
  // every range.
  double v = number_prefix(entry).value;
  // Tested before rounding, since -0.4 would otherwise become 0 and pass.
  if (v < 0) return std::nullopt;
  // Rounds halves up: 1.6 gives 2 and 2.4 gives 2.
  v = std::floor(v + 0.5);
  // Compared while still a double, so a huge entry is refused before the cast to int could
  // overflow.
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

void print_parameter_screen(Stage& stage, PrintParams& params) {
  for (;;) {
    // Drawn again after each change, which shows the new value and removes the old prompt.
    show(stage, params);
    int n = 0;
    for (;;) {
      stage.at(20, 3, 10,
               "{B1.050} Enter The Parameter Number to be Changed or Press 'P' to Proceed -");
      char k = stage.single_key();
      if (k == 'P') return;
      // 0 stands for a key that is no parameter number.
      n = k >= '1' && k <= '6' ? k - '0' : 0;
      if (n > 0) {
        stage.screen.print(std::string(1, k));
        break;
      }
      stage.beep();
    }
    const Item& item = kItems[n - 1];
    for (;;) {
      stage.screen.locate(20, 3);
      stage.clear_to_bottom();
      stage.at(20, 3, 10,
               "{B1.060} Enter New Value For <" + std::to_string(n) +
                   "> or Press 'Return' to Leave As-Is -");
      std::string entry = stage.entry({true, true});
      // Return alone leaves the value and goes back to the parameter list; a refused entry stays
      // at this prompt.
      if (entry.empty()) break;
      if (std::optional<int> v = parameter_value(entry, item.lo, item.hi)) {
        params.*item.value = *v;
        break;
      }
      stage.beep();
    }
  }
}

}  // namespace gt
