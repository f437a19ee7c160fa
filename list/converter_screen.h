// The screen and keyboard of the source converters, GT-LIST and the
// demonstration's GT-LIST0: the title page, the progress line while the
// work file is read, the statistics segment, the paged display of the
// sorted lines with one click each, the head of the final screen, and the
// converters' single-key reader.
//
// Every page has the title on row 1 and the progress line with the
// statistics segment on row 3; the lines follow from row 5.  A line whose
// rows would reach past row 23 starts a fresh page first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/stage.h"
#include "list/line_store.h"
#include "platform/console.h"

namespace gt {

inline constexpr const char* kConverterTitle =
    "Vardellion Rev 1.2 (A). Converting Text to BASIC, Do Not Interrupt.";

/// The page test: true when a text of `length` characters written from
/// cursor row `row` needs a fresh page (row + length / 80 beyond 23).
bool needs_new_page(int row, std::size_t length);

/// A number as the converters show it: its digits without the sign,
/// zero-filled to `width` or cut to the last `width` characters.
std::string zero_filled_key(float key, int width);

/// The converters' single-key reader: the stage's single-key reader in
/// `colour`, except that Return gives "" (any other key its character,
/// upper-cased; an extended key "\0").
std::string converter_key(Stage& stage, int colour);

class ConverterScreen {
 public:
  explicit ConverterScreen(Console& console) : console_(console), screen_(console.screen()) {}

  /// COLOR 15,0,0, a clear screen without cursor, the title on row 1, then
  /// colour 11.
  void title_page();
  /// Reads every line of `work_file` into `store`, showing the progress
  /// line after each.  At least one line is read, so an empty file is
  /// BasicError(62); the store's own refusals pass through.
  void read_lines(std::string_view work_file, LineStore& store);
  /// The statistics segment behind the progress line on row 3; leaves
  /// colour 14 with the cursor at row 5, column 1.
  void statistics(int lines);
  /// Shows the line at `position` of the sorted store: a fresh page when
  /// the page test asks for one, the text in colour 14 and a click.
  void show(const LineStore& store, int position);
  /// The final screen's head: colour 14, a clear screen, a beep,
  /// ":Program Generation Complete." on row 1 and ":Returning to System
  /// Level." in colour 11 on row 3, with a line end after it.
  void finished();

 private:
  void progress(float key, int count);

  Console& console_;
  Screen& screen_;
};

}  // namespace gt
