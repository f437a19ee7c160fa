// The conventions every stage program shares: display values, the title
// frame, the key readers, clear-to-bottom, the pause, the input-error display
// and the stage error handler with its module code.
//
// Every fallible step runs through attempt(location, step).  A failure goes
// to the program's own cases first (in the order they were added), then to
// the common part: disk errors 70-72 show "( Conditional Abort )" and, after
// Return, the same step runs again; any other error shows "( Fatal Error )"
// and, after P, the stage ends (StageEnd).  Locations are constants of each
// program, so the screen names the same step on every run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/display_config.h"
#include "platform/basic_error.h"
#include "platform/platform.h"

namespace gt {

/// How a stage names itself on its error screens.
struct ModuleInfo {
  std::string error_text;  // "*** Error .... Module: GT-PASS0 [01TB:"
  std::string fatal_text;  // "*** Module GT-PASS0 Fatal Error # "
  /// After Return on a disk fault: "" retries the step; a program name
  /// starts that program instead.
  std::string restart_after_disk_fault;

  /// The texts of stage `program` with module number `code` ("01".."04").
  static ModuleInfo stage(const std::string& program, const std::string& code,
                          const std::string& dots = "....");
};

/// The stage ends without handing over; main returns after it.
struct StageEnd {};

/// Which keys an entry refuses besides the comma.
struct EntryRules {
  bool refuse_quote = true;
  bool refuse_colon = false;
};

class Stage {
 public:
  /// A program's own error case: true when it dealt with the error and the
  /// failed step is to run again; false hands the error on.  A case may also
  /// throw to leave the step altogether.
  using Case = std::function<bool(const BasicError&, int location)>;

  Stage(Platform& platform, ModuleInfo module);

  /// Derives the display values from a display configuration and the
  /// equipment check.
  void set_display(const DisplayConfig& config);

  void add_case(Case c) { cases_.push_back(std::move(c)); }

  /// Runs `step`; a failure goes to the handler, which may run it again.
  template <class Step>
  auto attempt(int location, Step&& step) -> decltype(step()) {
    for (;;) {
      try {
        return step();
      } catch (const BasicError& e) {
        handle(e, location);
      }
    }
  }
  /// The handler: returns when the failed step is to run again, throws
  /// StageEnd when the stage ends.
  void handle(const BasicError& e, int location);
  /// The common part alone (for own cases that end there).
  void common_handler(const BasicError& e, int location);

  // Screen routines.
  /// LOCATE row, col : COLOR colour : PRINT text; (colour < 0 keeps it).
  void at(int row, int col, int colour, std::string_view text);
  void title_frame();
  /// Blanks the characters from the cursor row to row 24, colours kept.
  void clear_to_bottom();
  void pause();
  /// Clears rows 22-24, beeps and writes `message` in colour 11 on row 23.
  void input_error(std::string_view message, int col);
  void show_cursor();
  void hide_cursor() { screen.cursor(false); }

  // Key readers; both leave the cursor hidden.
  /// One key: codes above 95 reduced by 32; an extended key gives code 0.
  char single_key();
  /// A single key, then the answer echoed and a line end (yes/no prompts).
  char echoed_key();
  /// An entry typed after a prompt; printable keys upper-cased.
  std::string entry(EntryRules rules = {});

  /// Empties the keyboard's type-ahead buffer.
  void flush_keys() { console.flush_keys(); }
  void beep() { console.beep(); }

  Platform& platform;
  Screen& screen;
  Console& console;
  DisplayValues display;

 private:
  ModuleInfo module_;
  std::vector<Case> cases_;
};

/// Draws the frame of rows 1-5 shared by the title and the welcome screen.
void draw_title_frame(Screen& screen, int frame_colour);

}  // namespace gt
