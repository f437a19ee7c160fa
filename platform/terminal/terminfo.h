// The compiled terminfo entry of a terminal type, read without a library.
//
// Only what the backend asks of a terminal is kept: the number of colours and
// the string capabilities by their standard index (the key sequences).  An
// entry that is missing or malformed is reported as absent, never as a
// half-read entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gt::term {

/// Indices of the standard string capabilities the key decoder reads.
namespace cap {
inline constexpr int kKeyBackspace = 55;  // kbs
inline constexpr int kKeyDc = 59;         // kdch1
inline constexpr int kKeyDown = 61;       // kcud1
inline constexpr int kKeyF1 = 66;         // kf1
inline constexpr int kKeyF10 = 67;        // kf10
inline constexpr int kKeyF2 = 68;         // kf2 .. kf9 are 68 .. 75
inline constexpr int kKeyHome = 76;       // khome
inline constexpr int kKeyIc = 77;         // kich1
inline constexpr int kKeyLeft = 79;       // kcub1
inline constexpr int kKeyNpage = 81;      // knp
inline constexpr int kKeyPpage = 82;      // kpp
inline constexpr int kKeyRight = 83;      // kcuf1
inline constexpr int kKeyUp = 87;         // kcuu1
inline constexpr int kKeyEnd = 164;       // kend
}  // namespace cap

struct TermInfo {
  int colors = -1;                   // max_colors, -1 when the entry has none
  std::vector<std::string> strings;  // by capability index, "" when absent

  /// The string capability `index`, "" when absent.
  std::string string_cap(int index) const;
};

/// Parses a compiled entry in the legacy (16-bit numbers) or the extended
/// number format; nullopt when the bytes are not such an entry.
std::optional<TermInfo> parse_terminfo(std::string_view bytes);

/// Where entries are looked for: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS (an
/// empty element standing for the system places), then /etc/terminfo,
/// /lib/terminfo and /usr/share/terminfo.
std::vector<std::string> terminfo_dirs();

/// The entry for `term` from the first of `dirs` that has it (as
/// dir/x/name or dir/78/name); nullopt when none has it.
std::optional<TermInfo> load_terminfo(const std::string& term,
                                      const std::vector<std::string>& dirs);

}  // namespace gt::term
