// The display configuration MONITOR.SYS and the display values derived from it.
//
// MONITOR.SYS on the current drive holds one line: the force-monochrome flag
// (-1 or 0) and the alternate screen segment (0, or 32768-65535).  Every
// program derives its frame colour and block-cursor stop line from the flag
// and the equipment check.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gt {

class Drives;

inline constexpr const char* kMonitorFile = "MONITOR.SYS";
/// The bytes of MONITOR.SYS that are read; its one line is far shorter.
inline constexpr std::size_t kMonitorReadLimit = 256;

struct DisplayConfig {
  int force_mono = 0;  // -1: treat the display as monochrome
  double segment = 0;  // alternate text-screen segment, 0 for none
};

/// The values every screen routine uses, fixed at program start.
struct DisplayValues {
  bool mono = false;
  int frame = 9;        // frames, banners, boxes
  int cursor_stop = 7;  // block cursor: scan lines 0 to this
  int bar_bg = 1;       // designer bars
  long segment = 0xB800;
};

/// The bytes of MONITOR.SYS.
std::string format_monitor(const DisplayConfig& config);
/// Reads MONITOR.SYS; a missing file or damaged content throws BasicError.
DisplayConfig read_monitor(Drives& drives);
/// The values in the bytes of MONITOR.SYS; damaged content throws BasicError.
DisplayConfig parse_monitor(std::string_view bytes);
/// The display convention: monochrome when forced or when only a monochrome
/// adapter is present.
DisplayValues derive_display(const DisplayConfig& config, bool mono_adapter);

}  // namespace gt
