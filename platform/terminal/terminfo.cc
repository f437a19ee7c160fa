// Reading compiled terminfo entries (the format term(5) describes).
#include "platform/terminal/terminfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace gt::term {
namespace {

constexpr int kMagicLegacy = 0432;     // numbers are 16-bit
constexpr int kMagicExtended = 01036;  // numbers are 32-bit
// Position of max_colors among the numbers, so an entry needs at least 14 numbers to have it.
constexpr int kMaxColorsIndex = 13;
constexpr std::size_t kMaxEntrySize = 1 << 16;

const char* const kSystemDirs[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

// The bytes pass through unsigned char so that one of 0x80 or more does not spread its sign into
// the other. The final cast brings the sign back: FF FF reads as -1 and FE FF as -2, the marks for
// absent and cancelled. The caller must make sure that both bytes exist.
int le16(std::string_view b, std::size_t at) {
  auto v = static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
  return static_cast<std::int16_t>(v);
}

// Works from the highest byte down, so 00 01 00 00 gives 256.
int le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string TermInfo::string_cap(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < strings.size() ? strings[index] : "";
}

std::optional<TermInfo> parse_terminfo(std::string_view b) {
  // The header is six 16-bit values, 12 bytes, and they are read before any other bound is known.
  if (b.size() < 12) return std::nullopt;
  int magic = le16(b, 0);
  if (magic != kMagicLegacy && magic != kMagicExtended) return std::nullopt;
  std::size_t number_size = magic == kMagicLegacy ? 2 : 4;
  int names = le16(b, 2), bools = le16(b, 4), numbers = le16(b, 6), strings = le16(b, 8),
      table = le16(b, 10);
  // A negative count would turn into a huge offset in the unsigned sums below.
  if (names < 0 || bools < 0 || numbers < 0 || strings < 0 || table < 0) return std::nullopt;

  std::size_t at = 12 + names + bools;
  // With 21 name bytes and 3 flags the offset is 36 and stays; with 22 name bytes it is 37 and the
  // numbers start at 38.
  if (at % 2 != 0) ++at;  // numbers start on an even offset
  std::size_t numbers_at = at;
  std::size_t offsets_at = numbers_at + numbers * number_size;
  std::size_t table_at = offsets_at + strings * 2;
  // The string table is the last section read, so this one check covers all the reads below. Bytes
  // after the table are allowed and ignored.
  if (table_at + table > b.size()) return std::nullopt;

  TermInfo info;
  if (numbers > kMaxColorsIndex) {
    std::size_t p = numbers_at + kMaxColorsIndex * number_size;
    int colors = number_size == 2 ? le16(b, p) : le32(b, p);
    info.colors = colors < 0 ? -1 : colors;
  }
  std::string_view text = b.substr(table_at, table);
  info.strings.resize(strings);
  for (int i = 0; i < strings; ++i) {
    int offset = le16(b, offsets_at + i * 2);
    // The slot keeps its empty string, so string_cap() gives the same answer for an absent
    // capability as for an index out of range.
    if (offset < 0 || offset >= table) continue;  // absent or cancelled
    std::size_t end = text.find('\0', offset);
    // The search stays inside the table, so a string with no end there rejects the entire entry.
    if (end == std::string_view::npos) return std::nullopt;
    info.strings[i] = std::string(text.substr(offset, end - offset));
  }
  return info;
}

std::vector<std::string> terminfo_dirs() {
  std::vector<std::string> dirs;
  // A variable that is set but empty counts as unset.
  if (const char* t = std::getenv("TERMINFO"); t && *t) dirs.emplace_back(t);
  if (const char* home = std::getenv("HOME"); home && *home)
    dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS"); list && *list) {
    std::stringstream in(list);
    std::string dir;
    // getline gives no empty element for a trailing colon, which changes nothing because the
    // system places are appended after the loop anyway.
    while (std::getline(in, dir, ':')) {
      if (dir.empty()) {
        dirs.insert(dirs.end(), std::begin(kSystemDirs), std::end(kSystemDirs));
      } else {
        dirs.push_back(dir);
      }
    }
  }
  dirs.insert(dirs.end(), std::begin(kSystemDirs), std::end(kSystemDirs));
  return dirs;
}

std::optional<TermInfo> load_terminfo(const std::string& term,
                                      const std::vector<std::string>& dirs) {
  // The type becomes part of a file path, so a name that could leave the directory is refused.
  if (term.empty() || term.find('/') != std::string::npos || term[0] == '.') return std::nullopt;
  char hex[3];
  // Two hex digits and the NUL fill the buffer: "xterm" is looked for under x and then under 78.
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& dir : dirs) {
    for (const std::string& sub : {std::string(1, term[0]), std::string(hex)}) {
      std::ifstream in(dir + "/" + sub + "/" + term, std::ios::binary);
      if (!in) continue;
      std::string bytes;
      bytes.resize(kMaxEntrySize);
      in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // A file shorter than the buffer puts the stream in a failed state, but gcount() still tells
      // how many bytes arrived.
      bytes.resize(static_cast<std::size_t>(in.gcount()));
      // A malformed file does not end the search; the next place is tried.
      if (auto info = parse_terminfo(bytes)) return info;
    }
  }
  return std::nullopt;
}

}  // namespace gt::term
