/*
 * Draws the converter's console pages and reads the work file into a LineStore. read_lines() fills
 * the store while updating the progress line; show() then prints one stored line by position. The
 * screen's cursor row is the shared state that decides when show() starts a new page.
 */
#include "list/converter_screen.h"

#include "common/text_values.h"
#include "platform/keys.h"

namespace gt {

namespace {
constexpr int kLastTextRow = 23;
constexpr int kClickHz = 7000;
constexpr double kClickTicks = 0.5;
}  // namespace

// The division is fractional: from row 22 a text of exactly kCols still fits, one character more
// does not, and at row 23 only an empty text does.
bool needs_new_page(int row, std::size_t length) {
  return row + static_cast<double>(length) / kCols > kLastTextRow;
}

// Drops the first character of basic_number(), then pads or cuts on the left: at width 5, digits
// 120 give 00120 and 123456 give 23456.
std::string zero_filled_key(float key, int width) {
  std::string digits = basic_number(key).substr(1);
  if (static_cast<int>(digits.size()) >= width) return digits.substr(digits.size() - width);
  return std::string(width - digits.size(), '0') + digits;
}

std::string converter_key(Stage& stage, int colour) {
  stage.screen.color(colour);
  char c = stage.single_key();
  return c == key::kReturn ? "" : std::string(1, c);
}

void ConverterScreen::title_page() {
  screen_.color(15, 0, 0);
  screen_.cls();
  screen_.cursor(false);
  screen_.print(kConverterTitle);
  screen_.color(11);
}

// The fixed position makes repeated calls overwrite each other.
void ConverterScreen::progress(float key, int count) {
  screen_.locate(3, 1);
  screen_.print("[LINE:" + zero_filled_key(key, 5) + ":" + zero_filled(count, 5) + "]");
}

void ConverterScreen::read_lines(std::string_view work_file, LineStore& store) {
  TextReader in(work_file);
  // Reads before testing for the end, so even an empty file adds one entry.
  do {
    int entry = store.add(in.line());
    progress(store.key(entry), entry);
  } while (!in.at_end());
}

void ConverterScreen::statistics(int lines) {
  screen_.color(28);
  screen_.print(" \x10");
  screen_.color(10);
  screen_.print(" Source Code Lines: [" + zero_filled(lines, 5) + "].");
  screen_.color(14);
  screen_.print(" Free Memory: [" + zero_filled(console_.free_kb(), 3) + "K]. ");
  screen_.color(28);
  screen_.print("\x11");
  screen_.newline();
  screen_.newline();
  screen_.color(14);
}

void ConverterScreen::show(const LineStore& store, int position) {
  int entry = store.entry_at(position);
  const std::string& text = store.text(entry);
  // Checked before printing. The page is rebuilt in this order because statistics() continues
  // where progress() leaves the cursor.
  if (needs_new_page(screen_.row(), text.size())) {
    title_page();
    progress(store.key(entry), position);
    statistics(store.size());
  }
  screen_.print(text);
  screen_.newline();
  console_.tone(kClickHz, kClickTicks);
}

void ConverterScreen::finished() {
  screen_.color(14);
  screen_.cls();
  console_.beep();
  screen_.print(":Program Generation Complete.");
  screen_.newline();
  screen_.color(11);
  screen_.newline();
  screen_.print(":Returning to System Level.");
  screen_.newline();
}

}  // namespace gt
