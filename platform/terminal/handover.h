// The terminal's state as it passes from one program to the next.
//
// Before a program replaces itself with the next one (execv), it writes the
// screen model, what the terminal shows, the user's own terminal settings and
// the keys typed but not yet read into a memory file (memfd) that stays open
// across execv.  The next program finds that file among its open descriptors
// by name, takes the state over and closes it, so the chain goes on drawing
// differences on an unchanged screen.  A file of another layout (another
// build) is not taken: that program then starts afresh.
#pragma once

#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "platform/terminal/renderer.h"

namespace gt::term {

inline constexpr const char* kHandoverName = "gt-screen-handover";
inline constexpr std::size_t kMaxCarriedKeys = 256;

struct Handover {
  ScreenState model;
  ShownState shown;
  termios shell{};  // the settings of the user's shell, given back at the end
  std::uint16_t keys_size = 0;
  std::uint16_t undecoded_size = 0;
  char keys[kMaxCarriedKeys] = {};       // decoded keys (KeyDecoder::queued_keys)
  char undecoded[kMaxCarriedKeys] = {};  // an incomplete sequence

  /// Stores the keys (as many as fit; an extended key is never split).
  void set_keys(std::string_view queued, std::string_view pending);
  std::string_view queued_keys() const { return {keys, keys_size}; }
  std::string_view pending_bytes() const { return {undecoded, undecoded_size}; }
};

/// Writes `h` into a new memory file that survives execv; its descriptor, or
/// -1 when the system refuses.
int write_handover(const Handover& h);

/// Takes the state a previous program left: the memory file is found by name
/// in /proc/self/fd, read, and closed.  nullopt when there is none or it was
/// written by another layout.
std::optional<Handover> take_handover();

/// True when the executable at `path` takes the hand-over written by this
/// build: it carries the mark of the same layout, which every program linking
/// this code does.
bool takes_handover(const std::string& path);

}  // namespace gt::term
