// The system clock as the programs see it.
//
// Setting the date or time never touches the host clock: the difference to
// the host clock is kept in GT-CLOCK.SYS on the current drive, so every later
// program reads the date and time the user confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gt {

class Drives;

inline constexpr const char* kClockFile = "GT-CLOCK.SYS";

class Clock {
 public:
  /// `host_now` gives the host's local time in seconds since 1970 (local
  /// wall-clock seconds, no zone arithmetic needed by callers).
  Clock(Drives& drives, std::function<std::int64_t()> host_now);

  /// DATE$: "MM-DD-YYYY".
  std::string date();
  /// TIME$: "HH:MM:SS".
  std::string time();
  /// DATE$ = entry: month, day and year separated by "/" or "-", the year
  /// with two digits (80-99 are 19xx, 00-79 20xx) or four (1980-2099).
  /// Throws BasicError(5) for anything else.
  void set_date(const std::string& entry);
  /// TIME$ = entry: "HH", "HH:MM" or "HH:MM:SS", 24-hour clock; error 5 else.
  void set_time(const std::string& entry);

 private:
  std::int64_t now();
  void store(std::int64_t offset);

  Drives& drives_;
  std::function<std::int64_t()> host_now_;
  std::int64_t offset_ = 0;
  bool loaded_ = false;
};

/// Local wall-clock seconds of the host (the real `host_now`).
std::int64_t host_local_seconds();

}  // namespace gt
