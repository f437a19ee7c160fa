// The devices opened like output files: printers LPT1: to LPT3: and SCRN:.
//
// A printer appends to LPTn.PRN on the current drive, or feeds the command
// the drive map gives it.  Failures: 68 device unavailable (no such device,
// or its command cannot be started), 24 device time-out (the command ended,
// or took no output for kPrinterTimeoutMs), 27 out of paper or not ready
// (the print file cannot be written).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gt {

/// How long a printer command may take no output before a write is a
/// device time-out, and how long closing waits for it to end.
inline constexpr int kPrinterTimeoutMs = 3000;

class Drives;
class Screen;

class Device {
 public:
  virtual ~Device() = default;
  /// PRINT #n: the bytes as given (line ends included by the caller).
  virtual void write(std::string_view bytes) = 0;
};

class Devices {
 public:
  Devices(Drives& drives, Screen& screen);
  /// OPEN "LPTn:" or "SCRN:" FOR OUTPUT.  Other names are error 68.
  std::unique_ptr<Device> open(std::string_view name);

 private:
  Drives& drives_;
  Screen& screen_;
};

}  // namespace gt
