/*
 * Settles the display settings, greets the user, sets the clock and starts GT-BOOT. Init holds the
 * settings and runs the questions in a fixed order: MONITOR.SYS is written before the welcome,
 * since the loader banner reads it again. Answers loop until they are acceptable, and a No at the
 * final check starts again from the welcome. Both ways of stopping early, a BasicError and a
 * refusal to proceed, clear the screen and differ in the status returned.
 */
#include "start/gt_init.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/display_config.h"
#include "common/number_prefix.h"
#include "common/stage.h"
#include "common/text_values.h"
#include "platform/basic_error.h"
#include "platform/keys.h"

namespace gt {

double basic_val(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // The match is exact, so "&h" in lower case is not taken as hexadecimal here.
  if (text.compare(i, 2, "&H") == 0) {
    long v = 0;
    for (i += 2; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
      v = v * 16 + std::stoi(std::string(1, text[i]), nullptr, 16);
      // Tested after each digit, so v cannot outgrow a long however many digits follow.
      if (v > 0xFFFF) throw BasicError(err::kOverflow);
    }
    // &HB800 is 47104, above 32767, and comes back as 47104 - 65536 = -18432.
    return v > 0x7FFF ? v - 0x10000 : v;
  }
  double v = number_prefix(std::string_view(text).substr(i)).value;
  if (!std::isfinite(v) || std::fabs(v) > 1.7e38) throw BasicError(err::kOverflow);
  return v;
}

std::string basic_hex(double value) {
  // Halves round up, and the range is tested after rounding: 65535.4 passes, 65535.5 overflows.
  double r = std::floor(value + 0.5);
  if (r < -32768 || r > 65535) throw BasicError(err::kOverflow);
  long v = static_cast<long>(r);
  // -1 becomes 65535 and prints as FFFF, so four digits are the most the buffer has to hold.
  if (v < 0) v += 0x10000;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%lX", v);
  return buf;
}

namespace {

constexpr const char* kTitle = "Vardellion Rev 1.2 (A).";
constexpr EntryRules kLineReader{false, false};  // only the comma is refused

/// Ends the program quietly: the error handler's branch for everything it
/// does not repeat.
struct QuietEnd {};

class Init {
 public:
  explicit Init(Platform& p) : p_(p), s_(p, {}) {}

  int run() {
    try {
      flow();
    } catch (const BasicError&) {
      end_quietly();
      // An error gives status 1; a user who declines gets 0.
      return 1;
    } catch (const QuietEnd&) {
      end_quietly();
    }
    return 0;
  }

 private:
  void end_quietly() {
    p_.screen().color(15, 0, 0);
    p_.screen().cls();
  }

  void flow() {
    p_.screen().cursor(false);
    // The set-up dialogue also runs with these values, because the settled ones are applied only
    // after it.
    s_.display = derive_display({}, false);  // frame 9, stop line 7 while reading
    try {
      config_ = read_monitor(p_.drives);
    } catch (const BasicError&) {
      // An unreadable file counts as no settings at all, and the defaults are written back below.
      config_ = {};
    }
    // The keyboard is polled once, so Esc must already have been pressed by now.
    if (p_.console.inkey() == "\x1b") setup_dialogue();
    s_.set_display(config_);
    // An error in the dialogue leaves flow() before this line, and the old file stays as it was.
    p_.drives.write_anew(kMonitorFile, format_monitor(config_));
    // Date and time are set as soon as they are entered, so in a second round an empty entry keeps
    // what the first round set.
    for (;;) {
      welcome();
      ask_proceed();
      ask_date();
      ask_time();
      if (confirmed()) break;
    }
    s_.at(20, 33, 12, "[Please Wait]");
    s_.hide_cursor();
    p_.launcher.start("GT-BOOT");
  }

  char yes_no() { return s_.echoed_key(); }

  void setup_dialogue() {
    // The dialogue starts from zero: a -1 read from the file does not survive an N here.
    config_.force_mono = 0;
    for (;;) {
      // Sounds each time the question is shown, the first time included, so a wrong key needs no
      // beep of its own.
      s_.beep();
      p_.screen().color(15, 0, 0);
      p_.screen().cls();
      p_.screen().print(kTitle);
      p_.screen().newline();
      p_.screen().color(11);
      p_.screen().newline();
      p_.screen().print("{B0.010} Do You Wish to Force Monochrome Mode (Y/N) ?");
      char k = yes_no();
      if (k == 'Y') config_.force_mono = -1;
      if (k == 'Y' || k == 'N') break;
    }
    for (;;) {
      // Cleared in each round, so an N after a rejected segment leaves 0 and not the rejected
      // value.
      config_.segment = 0;
      p_.screen().cls();
      s_.at(1, 1, 15, kTitle);
      s_.at(3, 1, 11, "{B0.020} Do You Wish to Set An Alternate Screen Segment ?");
      char k = yes_no();
      if (k == 'N') return;
      if (k != 'Y') {
        s_.beep();
        continue;
      }
      s_.at(5, 1, 15, "{B0.030} Enter Alternate Screen Segment (Hex) -");
      // Adding 65536 undoes the sign of basic_val: &HB800 gives -18432 and so 47104. An entry that
      // reads as 0 or more, such as B800 without its prefix, reaches at least 65536; basic_hex
      // then raises overflow and the program ends.
      config_.segment = basic_val(s_.entry(kLineReader)) + 65536;
      s_.at(7, 1, 11,
            "Alternate Screen Segment is: &H" + basic_hex(config_.segment) +
                " ... Decimal:" + basic_number(config_.segment) + " ");
      for (;;) {
        s_.at(9, 1, 11, "Is This Information Correct ?");
        char answer = yes_no();
        if (answer == 'Y') return;
        // Leaves the inner loop only, which brings back the question about an alternate segment.
        if (answer == 'N') break;
        s_.beep();
      }
    }
  }

  void welcome() {
    p_.screen().color(15, 0, 0);
    p_.screen().cls();
    draw_title_frame(p_.screen(), s_.display.frame);
    s_.at(2, 34, 15, "Vardellion (TM)");
    s_.at(7, 60, 15, "TM");
    s_.at(8, 1, 10, "You Have Entered The Table Data-Entry System of ");
    // Continues where the line above stopped, at column 49, in another colour.
    p_.screen().color(15);
    p_.screen().print("Vardellion.");
  }

  void ask_proceed() {
    for (;;) {
      s_.at(10, 1, 14, "{B0.040} Do You Wish to Proceed With This System ?");
      char k = yes_no();
      if (k == 'Y') return;
      // Unwinds to run(), which clears the screen and returns 0; MONITOR.SYS has been written by
      // then.
      if (k == 'N') throw QuietEnd{};
      s_.beep();
    }
  }

  // Asks at `row` until the clock takes the entry; an empty entry keeps the
  // clock's own value, shown where the entry would be.
  template <class Get, class Set>
  void ask_clock(int row, const char* prompt, Get get, Set set) {
    for (;;) {
      s_.at(row, 1, 11, prompt);
      // Taken right after the prompt, so the clock's own value can be shown where typing would
      // have begun.
      int col = p_.screen().col();
      std::string entry = s_.entry(kLineReader);
      if (entry.empty()) {
        entry = get();
        s_.at(row, col, -1, entry);
      }
      try {
        set(entry);
        return;
      } catch (const BasicError& e) {
        // This code is taken as the clock refusing the entry, and the question is asked again; any
        // other error goes up to run() and ends the program.
        if (e.code() != err::kIllegalFunctionCall) throw;
        s_.beep();
      }
    }
  }

  void ask_date() {
    ask_clock(
        12, "{B0.050} Please Enter Today's Date (MM/DD/YY) -", [&] { return p_.clock.date(); },
        [&](const std::string& e) { p_.clock.set_date(e); });
  }

  void ask_time() {
    ask_clock(
        14, "{B0.060} Please Enter Current Time (HH:MM:SS) -", [&] { return p_.clock.time(); },
        [&](const std::string& e) { p_.clock.set_time(e); });
  }

  bool confirmed() {
    for (;;) {
      s_.at(16, 1, 14, "Was Everything Entered Correctly ?");
      char k = yes_no();
      if (k == 'Y') return true;
      if (k == 'N') return false;
      s_.beep();
    }
  }

  Platform& p_;
  Stage s_;
  DisplayConfig config_;
};

}  // namespace

int run_gt_init(Platform& platform) { return Init(platform).run(); }

}  // namespace gt
