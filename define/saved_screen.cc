// Loading a table screen file, with "** Program Not Found **" for a file
// that is missing or damaged.
#include "define/saved_screen.h"

#include "common/handoff.h"

namespace gt {

namespace {

constexpr int kLocLoadScreen = 200;
// A table screen file is about 3 K; anything far larger is damaged.
constexpr std::size_t kScreenFileLimit = 64 * 1024;

}  // namespace

bool load_saved_screen(Stage& stage, const std::string& file, Definition& def) {
  return stage.attempt(kLocLoadScreen, [&] {
    try {
      def.screen = parse_table_screen(stage.platform.drives.read(file, kScreenFileLimit));
    } catch (const BasicError& e) {
      if (e.code() != err::kFileNotFound && e.code() != err::kInputPastEnd) throw;
      stage.screen.locate(20, 28);
      stage.clear_to_bottom();
      stage.hide_cursor();
      stage.beep();
      stage.at(20, 28, 12, "** Program Not Found **");
      stage.pause();
      return false;
    }
    if (def.screen.heading_colour > 0) def.text_colour = def.screen.heading_colour;
    return true;
  });
}

}  // namespace gt
