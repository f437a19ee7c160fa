// The console on a real terminal: keyboard, screen and bell.
//
// While a TerminalConsole lives it owns the terminal: raw mode (entered
// without flushing input, so keys typed early stay), the alternate screen,
// and a renderer that sends each frame as one write of only what changed.
// The terminal is given back as the shell had it on every way out: finish(),
// Ctrl-C (exit status 130), SIGINT, SIGTERM, SIGHUP and the fatal signals.
// A SIGTSTP from outside gives it back while the program is stopped; on
// SIGCONT the program takes it again and repaints the whole screen.
// A console started by another suite program takes its screen, terminal
// state and unread keys over from the hand-over file and changes nothing
// visible until the program draws.
#pragma once

#include <termios.h>

#include <chrono>
#include <string>

#include "platform/console.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/renderer.h"

namespace gt::term {

/// The silence after which a lone Esc is the Esc key.
inline constexpr int kEscDelayMs = 30;

class TerminalConsole : public Console {
 public:
  /// Takes the terminal over (from the previous program of the chain when it
  /// handed over, else from the shell).  Throws std::runtime_error when
  /// standard input or output is not a terminal.
  TerminalConsole();
  /// finish(), unless done.
  ~TerminalConsole() override;

  void beep() override;
  void pause(int milliseconds) override;
  bool mono_adapter() const override { return caps_.color == ColorMode::kMono; }
  void present() override;

  /// Gives the terminal back at the end of the chain: leaves the alternate
  /// screen, writes the last screen's rows into the normal screen and
  /// restores the shell's settings.  Does nothing the second time.
  void finish();
  /// Just before execv of a program that takes the hand-over: shows the
  /// screen and writes the hand-over file.  Its descriptor, or -1 when it
  /// could not be written (the terminal is then given back with finish()).
  int hand_over();
  /// After an execv that failed: owns the terminal again as before (after a
  /// finish(), with the alternate screen and a full repaint).
  void resume();

 protected:
  std::string next_key(bool wait) override;
  void discard_typeahead() override;

 private:
  void read_input();
  /// Waits up to `timeout_ms` (-1: no limit) for input or a window change;
  /// input that arrives is decoded.
  void wait_input(int timeout_ms);
  void take_terminal();
  /// Nothing of what the terminal shows is known: the next frame repaints.
  void forget_shown();
  void write_frame(std::string bytes);
  [[noreturn]] void interrupted(int status);

  TerminalCaps caps_;
  KeyDecoder decoder_;
  ShownState shown_;
  WindowSize size_;
  termios shell_{};
  termios raw_{};
  bool active_ = false;
  std::chrono::steady_clock::time_point last_input_;
};

}  // namespace gt::term
