/*
 * Draws the stage screens, reads keys and answers errors. A step that fails under attempt()
 * reaches handle(), which asks the added cases in turn and falls back to common_handler().
 * Returning from there means another try, while StageEnd leaves the stage. The key readers empty
 * the type-ahead first, so an answer is typed after its prompt, and they share the cursor routines
 * with the error screens.
 */
#include "common/stage.h"

#include "common/box.h"
#include "common/text_values.h"
#include "platform/keys.h"

namespace gt {

namespace {
constexpr int kPauseMs = 500;
bool disk_fault(int code) {
  return code == err::kWriteProtected || code == err::kDiskNotReady || code == err::kDiskMediaError;
}
}  // namespace

ModuleInfo ModuleInfo::stage(const std::string& program, const std::string& code,
                             const std::string& dots) {
  // The bracket stays open here; common_handler() adds the error number, the location and "]", as
  // in "[01TB:071:00120]".
  return {"*** Error " + dots + " Module: " + program + " [" + code + "TB:",
          "*** Module " + program + " Fatal Error # ", ""};
}

Stage::Stage(Platform& p, ModuleInfo module)
    : platform(p), screen(p.screen()), console(p.console), module_(std::move(module)) {}

void Stage::set_display(const DisplayConfig& config) {
  display = derive_display(config, console.mono_adapter());
}

void Stage::handle(const BasicError& e, int location) {
  for (const Case& c : cases_) {
    if (c(e, location)) return;
  }
  common_handler(e, location);
}

void Stage::common_handler(const BasicError& e, int location) {
  title_frame();
  std::string number = zero_filled(e.code(), 3);
  screen.color(10);
  screen.locate(11, 1);
  beep();
  screen.print(module_.error_text + number + ":" + zero_filled(location, 5) + "]");
  if (disk_fault(e.code())) {
    at(8, 28, 14, "( Conditional Abort )");
    // Colour -1 keeps the 14 set by the line above.
    at(13, 1, -1, "*** Input/Output Error .... System Status: " + number);
    at(15, 1, 12, "*** Disk Drive Fault ...... Make Sure Drive Door is Closed, Press 'Return' -");
    while (single_key() != key::kReturn) beep();
    hide_cursor();
    if (!module_.restart_after_disk_fault.empty()) {
      platform.launcher.start(module_.restart_after_disk_fault);
    }
    // A plain return makes attempt() run the step again.
    return;
  }
  at(8, 31, 14, "( Fatal Error )");
  at(13, 1, -1, module_.fatal_text + number + " At Line Number: " + zero_filled(location, 5));
  at(15, 1, 12, "*** Press 'P' to Proceed -");
  while (single_key() != 'P') beep();
  screen.color(15, 0, 0);
  screen.cls();
  // attempt() catches only BasicError, so this passes through its retry loop.
  throw StageEnd{};
}

void Stage::at(int row, int col, int colour, std::string_view text) {
  screen.locate(row, col);
  if (colour >= 0) screen.color(colour);
  screen.print(text);
}

void draw_title_frame(Screen& screen, int frame_colour) {
  screen.cursor(false);
  screen.color(frame_colour);
  draw_box(screen, 1, 1, 78, 3);
}

void Stage::title_frame() {
  screen.color(15, 0, 0);
  screen.cls();
  draw_title_frame(screen, display.frame);
  at(2, 34, 15, "Vardellion (TM)");
  screen.color(14);
}

void Stage::clear_to_bottom() {
  int row = screen.row(), col = screen.col();
  hide_cursor();
  screen.clear_chars_to_bottom(row);
  screen.locate(row, col);
  show_cursor();
}

void Stage::pause() { console.pause(kPauseMs); }

void Stage::input_error(std::string_view message, int col) {
  // clear_to_bottom() works from the cursor's row, and it turns the cursor on, so the cursor is
  // hidden again below.
  screen.locate(22, 1);
  clear_to_bottom();
  beep();
  at(23, col, 11, message);
  hide_cursor();
}

void Stage::show_cursor() {
  screen.cursor_shape(0, display.cursor_stop);
  screen.cursor(true);
}

char Stage::single_key() {
  flush_keys();
  int col = screen.col();
  // The blank wipes what stood at the cursor, which then returns to its column to wait there.
  screen.print(" ");
  screen.locate(0, col);
  show_cursor();
  std::string k = console.wait_key();
  int code = static_cast<unsigned char>(k[0]);
  // "y" is 121 and becomes 89, "Y"; "{" likewise becomes "[".
  if (code > 95) code -= 32;
  hide_cursor();
  return static_cast<char>(code);
}

char Stage::echoed_key() {
  char c = single_key();
  screen.print(std::string(1, c));
  screen.newline();
  return c;
}

std::string Stage::entry(EntryRules rules) {
  flush_keys();
  std::string text;
  int x = screen.col(), y = screen.row();
  hide_cursor();
  // Blanks run from the prompt to column 78, so the start column must not exceed 79.
  screen.print(std::string(79 - x, ' '));
  screen.locate(y, x);
  show_cursor();
  for (;;) {
    std::string k = console.wait_key();
    int a = static_cast<unsigned char>(k[0]);
    // Tested before the printable keys, which would otherwise accept these characters.
    bool refused = a == ',' || (rules.refuse_quote && a == '"') || (rules.refuse_colon && a == ':');
    if (refused) {
      beep();
    } else if (a >= 32 && a <= 126 && screen.col() < 79) {
      if (a > 95) a -= 32;
      text += static_cast<char>(a);
      screen.print(std::string(1, static_cast<char>(a)));
    } else if (a == key::kReturn) {
      hide_cursor();
      return text;
    } else if (a != key::kBackspace || text.empty()) {
      // Beeps for a backspace on an empty entry and for keys that no branch above takes, such as
      // extended keys or a character typed at column 79.
      beep();
    } else if (text.size() == 1) {
      text.clear();
      screen.locate(y, x);
      screen.print(" ");
      screen.locate(y, x);
    } else {
      text.pop_back();
      screen.locate(y, x);
      // The trailing blank erases the dropped character on the screen.
      screen.print(text + " ");
      screen.locate(y, x + static_cast<int>(text.size()));
    }
  }
}

}  // namespace gt
