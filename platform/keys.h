// DOS key codes: a character code, or 0 followed by the BIOS scan code.
#pragma once

#include <string>

namespace gt::key {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEsc = 27;

// Scan codes of the extended keys.
inline constexpr int kF1 = 59;  // F1..F10 are 59..68
inline constexpr int kF10 = 68;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;

/// The two-character form of an extended key, as INKEY$ returns it.
inline std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
inline bool is_extended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }
inline int scan_of(const std::string& k) {
  return is_extended(k) ? static_cast<unsigned char>(k[1]) : 0;
}
inline std::string function_key(int n) { return extended(kF1 + n - 1); }

}  // namespace gt::key
