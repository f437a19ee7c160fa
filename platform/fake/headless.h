// The headless platform for tests: a screen without a terminal, a scripted
// keyboard, drives on a temporary directory, fault injection, a fixed host
// clock and a launcher that records which program would start next.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/faults.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace gt::fake {

/// The BASIC error number `step` fails with, or 0 when it succeeds.
int error_of(const std::function<void()>& step);

/// Thrown when a program waits for a key the script does not have.
class ScriptEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Thrown by the recording launcher in place of starting a program.
struct ProgramStarted {
  std::string name;
};

/// Keys are delivered as if typed just when the program waits for them, so
/// emptying the type-ahead buffer drops only keys queued with type_ahead().
/// A look without waiting (INKEY$) sees a scripted key only when it is the
/// second look in a row, as in a polling loop.
class ScriptedConsole : public Console {
 public:
  /// Each character of `chars` is one key.
  void type(std::string_view chars);
  /// One key: a character, or key::extended(scan).
  void key(const std::string& k);
  /// An extended key by scan code.
  void press(int scan);
  /// Keys typed before the program looks (kept until the buffer is emptied).
  void type_ahead(std::string_view chars);
  bool script_done() const { return script_.empty() && ahead_.empty(); }

  void beep() override { ++beeps; }
  void tone(int hz, double ticks) override { tones.push_back({hz, ticks}); }
  void pause(int milliseconds) override {
    ++pauses;
    paused_ms += milliseconds;
  }
  bool mono_adapter() const override { return mono; }

  /// The screen as 25 lines of text, for failure messages.
  std::string dump() const;

  /// The cursor as it was each time the program waited for a key.
  struct CursorSeen {
    bool visible;
    int start, stop, row, col;
  };
  std::vector<CursorSeen> waits;
  int beeps = 0;
  /// Every tone sounded, as (frequency, clock ticks).
  struct Tone {
    int hz;
    double ticks;
  };
  std::vector<Tone> tones;
  int pauses = 0;
  long paused_ms = 0;
  bool mono = false;

 protected:
  std::string next_key(bool wait) override;
  void discard_typeahead() override { ahead_.clear(); }

 private:
  std::deque<std::string> ahead_;
  std::deque<std::string> script_;
  bool looked_ = false;
};

class RecordingLauncher : public Launcher {
 public:
  /// Programs that exist; starting any other is error 53.
  std::set<std::string> available;
  [[noreturn]] void start(const std::string& dos_name) override;
};

/// A directory that is removed with everything in it at destruction.
using TempDir = ScratchDir;

struct RunResult {
  int status = 0;
  std::string started;  // the program started at the end, if any
};

/// A whole headless machine.  Every drive is the temporary directory unless
/// the test gives a map.
class HeadlessPlatform {
 public:
  HeadlessPlatform();
  explicit HeadlessPlatform(DriveMap map);

  /// Runs a program to its end or to the start of the next program.
  RunResult run(Program program);

  /// Host access to the files of the temporary directory, for assertions.
  std::string file(const std::string& host_name) const;
  bool has_file(const std::string& host_name) const;
  void put_file(const std::string& host_name, std::string_view bytes) const;
  const std::string& dir() const { return tmp_.path(); }

  TempDir tmp_;
  ScriptedConsole console;
  FaultPlan faults;
  Drives drives;
  Devices devices;
  std::int64_t host_seconds;  // the host clock: 2026-12-22 10:30:00 unless set
  Clock clock;
  RecordingLauncher launcher;
  Platform platform;

  Screen& screen() { return console.screen(); }
};

}  // namespace gt::fake
