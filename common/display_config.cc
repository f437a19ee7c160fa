/*
 * Writes and reads the monitor file as two numbers and turns them, together with the adapter
 * check, into display values. read_monitor() fetches the bytes and parse_monitor() checks them.
 */
#include "common/display_config.h"

#include "common/text_values.h"
#include "platform/basic_error.h"
#include "platform/drives.h"

namespace gt {

std::string format_monitor(const DisplayConfig& config) {
  return TextWriter().number(config.force_mono).comma().number(config.segment).end_line().bytes();
}

DisplayConfig read_monitor(Drives& drives) {
  return parse_monitor(drives.read(kMonitorFile, kMonitorReadLimit));
}

DisplayConfig parse_monitor(std::string_view bytes) {
  TextReader in(bytes);
  DisplayConfig config;
  config.force_mono = in.whole(-32768, 32767, err::kOverflow);
  config.segment = in.number();
  return config;
}

DisplayValues derive_display(const DisplayConfig& config, bool mono_adapter) {
  DisplayValues v;
  v.mono = config.force_mono != 0 || mono_adapter;
  v.frame = v.mono ? 10 : 9;
  v.cursor_stop = v.mono ? 14 : 7;
  v.bar_bg = v.mono ? 0 : 1;
  v.segment = v.mono ? 0xB000 : 0xB800;
  // A usable segment replaces either default, so 47104 holds even when monochrome is forced; 0
  // keeps the default.
  if (config.segment > 0 && config.segment <= 65535) v.segment = static_cast<long>(config.segment);
  return v;
}

}  // namespace gt
