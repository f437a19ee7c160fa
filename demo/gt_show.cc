/*
 * Runs the slide show as a loop: draw a page, wait for a key, then change the page number or start
 * another program. Before each step that may fail, location_ is set to that step's number; a
 * BasicError ends the loop and the fatal message prints the number. Exceptions of other types pass
 * through to the caller.
 */
#include "demo/gt_show.h"

#include <string>

#include "common/display_config.h"
#include "demo/show_screen.h"
#include "platform/basic_error.h"
#include "platform/keys.h"

namespace gt {

namespace {

// Failure locations shown on the fatal message, one per step.
constexpr int kWriteMonitor = 10;
constexpr int kRestart = 20;
constexpr int kStartDemoDisk = 30;
constexpr int kStartConverter = 40;

constexpr int kPages = 6;
using Page = void (*)(show::ShowScreen&);
// Pages are counted from 1, so page n is entry n - 1.
constexpr Page kPageOrder[kPages] = {show::intro_page,   show::records_page, show::speed_page,
                                     show::factors_page, show::effort_page,  show::ordering_page};

class SlideShow {
 public:
  explicit SlideShow(Platform& p) : p_(p), s_(p) {}

  int run() {
    try {
      flow();
    } catch (const BasicError& e) {
      fatal(e);
      return 1;
    }
    return 0;
  }

 private:
  void flow() {
    Screen& screen = p_.screen();
    // F1 is made to deliver a Backspace, so prompt() needs only one test for going back. This must
    // come before the first prompt.
    p_.console.set_soft_key(1, std::string(1, key::kBackspace));
    screen.cursor(false);
    screen.color(11, 0, 0);
    screen.cls();
    location_ = kWriteMonitor;
    p_.drives.write_anew(kMonitorFile, format_monitor({}));
    int page = 1;
    for (;;) {
      kPageOrder[page - 1](s_);
      if (!prompt()) {
        // The start must not return: page 1 would go on to become page 0 and index before the
        // array.
        if (page <= 2) start(kRestart, "GT-SHOW");
        --page;
      } else if (page == kPages) {
        start(kStartConverter, "GT-LIST0");
      } else {
        ++page;
      }
    }
  }

  // The page prompt: true for the next page, false for the previous one.
  bool prompt() {
    s_.spans(25, 1,
             {{15, 4, " Press [Space] for next Page.."},
              {0, 2, " [F1] to go back a Page.."},
              {15, 1, " [Esc] to run again .."}});
    // Drops keys typed while the page was being drawn; otherwise one pressed during the animation
    // would answer this prompt unseen.
    p_.console.flush_keys();
    for (;;) {
      const std::string k = p_.console.wait_key();
      if (k == " ") return true;
      if (k == std::string(1, key::kBackspace)) return false;
      if (k == std::string(1, key::kEsc)) {
        p_.screen().locate(21, 1);
        p_.screen().color(-1, 0);
        start(kStartDemoDisk, "demo1");
      }
      p_.console.beep();
    }
  }

  void start(int location, const char* program) {
    // Set before the launch, so that a program that cannot be started is reported under this step.
    location_ = location;
    p_.launcher.start(program);
  }

  void fatal(const BasicError& e) {
    Screen& screen = p_.screen();
    screen.color(15, 0, 0);
    screen.cls();
    screen.newline();
    screen.print("*** GT-SHOW Fatal Error #" + std::to_string(e.code()) +
                 " At Line Number: " + std::to_string(location_) + ".");
    screen.newline();
    screen.newline();
    screen.color(11);
    screen.print("*** Vardellion Demo Aborted Due to Errors !");
    screen.newline();
    p_.console.beep();
    screen.color(15);
    screen.newline();
  }

  Platform& p_;
  show::ShowScreen s_;
  int location_ = 0;
};

}  // namespace

int run_gt_show(Platform& platform) { return SlideShow(platform).run(); }

}  // namespace gt
