// What the user sees, types and hears: the screen, the keyboard, the speaker.
//
// Keys are strings as BASIC's INKEY$ gives them: one character, or "\0" and a
// scan code for an extended key.  Function keys with an assigned string (KEY n)
// deliver that string's characters instead.  The backends provide the raw keys
// and present the screen model; headless tests script both.
#pragma once

#include <array>
#include <string>

#include "platform/screen.h"

namespace gt {

/// Screen output that a key can hold goes at a pace a person can follow
/// (and stop): a line at a time with this pause after it.
inline constexpr int kPacedLineMs = 50;

class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  /// INKEY$: the next key without waiting, "" when none is waiting.
  std::string inkey();
  /// Waits for the next key.
  std::string wait_key();
  /// Empties the type-ahead buffer (and an assigned string being delivered).
  void flush_keys();
  /// KEY n, text: F1..F10 deliver `text` from now on ("" restores the key).
  void set_soft_key(int n, std::string text);

  virtual void beep() = 0;
  /// SOUND: a tone of `hz` for `ticks` clock ticks; silent, it does not delay.
  virtual void tone(int hz, double ticks);
  /// A short hold of the screen (the stages' busy-wait pauses).
  virtual void pause(int milliseconds) = 0;
  /// The equipment check: true when only a monochrome adapter is present.
  virtual bool mono_adapter() const = 0;
  /// Free memory in kilobytes, for status lines (two digits at most).
  virtual int free_kb() const;
  /// Shows the screen model now (the terminal backend; a no-op headless).
  virtual void present() {}

 protected:
  /// The next raw key from the device; "" when none and `wait` is false.
  virtual std::string next_key(bool wait) = 0;
  /// Drops every key typed but not yet read.
  virtual void discard_typeahead() = 0;

 private:
  std::string take(bool wait);

  Screen screen_;
  std::array<std::string, 10> soft_keys_;
  std::string expanding_;  // rest of an assigned string being delivered
};

}  // namespace gt
