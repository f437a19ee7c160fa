// A probe program for the real-terminal tests: it shows the DOS code of each
// key (row 5, and the last ones on row 9), a row of colours and glyphs, and on command starts the
// next probe (or an outside program) by name, so a test can watch the screen go over.
//
// Built twice: term-probe (PROBE_NEXT names the program it starts with 'n')
// and term-probe2 (the follower, which draws nothing until a moment after its
// start).  Keys: n start the next probe, o start the outside program HELLO,
// x start a program that does not exist, c/i/h block cursor/insert
// cursor/hidden, b beep, e end with an escaping BASIC error 61, q end.
#include <string>

#include "platform/basic_error.h"
#include "platform/keys.h"
#include "platform/terminal/terminal_main.h"

namespace {

void show_at(gt::Screen& s, int row, const std::string& text) {
  s.locate(row, 1);
  s.print(text + std::string(gt::kCols - text.size(), ' '));
}

std::string code_of(const std::string& k) {
  if (gt::key::is_extended(k)) return "0," + std::to_string(gt::key::scan_of(k));
  return std::to_string(static_cast<unsigned char>(k[0]));
}

void draw_samples(gt::Screen& s) {
  struct Sample {
    int fg, bg;
    const char* text;
  };
  const Sample samples[] = {{4, 0, "RED"},
                            {14, 1, "YELLOW-ON-BLUE"},
                            {28, 0, "BLINK"},
                            {0, 7, "REVERSE"},
                            {10, 0, "\xC9\xCD\xBB"}};
  s.locate(2, 1);
  for (const Sample& m : samples) {
    s.color(m.fg, m.bg);
    s.print(m.text);
    s.color(7, 0);
    s.print(" ");
  }
  s.locate(3, 1);
  s.print("glyphs: \x01\x02\x03 \xB0\xB1\xB2\xDB \x7F \xE1");
}

int probe(gt::Platform& p) {
  gt::Screen& s = p.screen();
  if (PROBE_FOLLOWER) {
    p.console.pause(300);  // the screen handed over stays as it is meanwhile
    show_at(s, 6, std::string(PROBE_NAME) + " ready");
  } else {
    s.color(7, 0);
    s.cls();
    show_at(s, 1, std::string(PROBE_NAME) + (p.console.mono_adapter() ? " mono" : " colour"));
    draw_samples(s);
  }
  std::string history;
  for (int n = 1;; ++n) {
    std::string k = p.console.wait_key();
    std::string shown = "key ";
    shown += std::to_string(n) + ": " + code_of(k);
    show_at(s, 5, shown);
    history += ' ';
    history += code_of(k);
    if (history.size() > 70) history.erase(0, history.size() - 70);
    show_at(s, 9, std::string("history:").append(history));
    if (k == "n" && *PROBE_NEXT) {
      show_at(s, 22, "launching");
      p.launcher.start(PROBE_NEXT);
    } else if (k == "o") {
      p.launcher.start("HELLO");
    } else if (k == "x") {
      try {
        p.launcher.start("NOSUCH.BIN");
      } catch (const gt::BasicError& e) {
        show_at(s, 7, "error " + std::to_string(e.code()));
      }
    } else if (k == "c" || k == "i") {
      s.cursor(true);
      s.cursor_shape(k == "c" ? 0 : 4, 7);
    } else if (k == "h") {
      s.cursor(false);
    } else if (k == "b") {
      p.console.beep();
    } else if (k == "e") {
      throw gt::BasicError(gt::err::kDiskFull);
    } else if (k == "q") {
      show_at(s, 8, std::string(PROBE_NAME) + " done");
      return 0;
    }
  }
}

}  // namespace

int main() { return gt::terminal_main(probe); }
