// The key table and the byte-by-byte decoder.
#include "platform/terminal/key_decoder.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/keys.h"
#include "platform/terminal/cp437.h"

namespace gt::term {
namespace {

// DOS scan codes of keys the programs do not name but a PC keyboard has.
constexpr int kShiftTab = 15;
constexpr int kF11 = 133;
constexpr int kF12 = 134;
// F1..F10 with Shift, Ctrl and Alt are 84.., 94.. and 104.. .
constexpr int kShiftFOffset = 25;
constexpr int kCtrlFOffset = 35;
constexpr int kAltFOffset = 45;

// A scan code and the one that replaces it while Ctrl is held: Left is 75 and becomes 115.
struct Ctrl {
  int plain;
  int with_ctrl;
};
constexpr Ctrl kCtrlKeys[] = {
    {key::kLeft, 115}, {key::kRight, 116}, {key::kHome, 119}, {key::kEnd, 117}, {key::kPgUp, 132},
    {key::kPgDn, 118}, {key::kUp, 141},    {key::kDown, 145}, {key::kIns, 146}, {key::kDel, 147}};

// A byte sequence and its key. Terminals differ, so several sequences may lead to the same scan
// code.
struct Entry {
  const char* seq;
  int scan;
};
constexpr Entry kBuiltin[] = {
    // Cursor keys, normal and application mode.
    {"\x1b[A", key::kUp},
    {"\x1bOA", key::kUp},
    {"\x1b[B", key::kDown},
    {"\x1bOB", key::kDown},
    {"\x1b[C", key::kRight},
    {"\x1bOC", key::kRight},
    {"\x1b[D", key::kLeft},
    {"\x1bOD", key::kLeft},
    // Home and End: xterm, application mode, vt220/tmux/screen/linux, rxvt.
    {"\x1b[H", key::kHome},
    {"\x1bOH", key::kHome},
    {"\x1b[1~", key::kHome},
    {"\x1b[7~", key::kHome},
    {"\x1b[F", key::kEnd},
    {"\x1bOF", key::kEnd},
    {"\x1b[4~", key::kEnd},
    {"\x1b[8~", key::kEnd},
    // The editing keys.
    {"\x1b[2~", key::kIns},
    {"\x1b[3~", key::kDel},
    {"\x1b[5~", key::kPgUp},
    {"\x1b[6~", key::kPgDn},
    {"\x1b[Z", kShiftTab},
    // F1-F4: xterm, vt220/rxvt, linux console (which also sends F5 that way).
    {"\x1bOP", key::kF1},
    {"\x1bOQ", key::kF1 + 1},
    {"\x1bOR", key::kF1 + 2},
    {"\x1bOS", key::kF1 + 3},
    {"\x1b[11~", key::kF1},
    {"\x1b[12~", key::kF1 + 1},
    {"\x1b[13~", key::kF1 + 2},
    {"\x1b[14~", key::kF1 + 3},
    {"\x1b[[A", key::kF1},
    {"\x1b[[B", key::kF1 + 1},
    {"\x1b[[C", key::kF1 + 2},
    {"\x1b[[D", key::kF1 + 3},
    {"\x1b[[E", key::kF1 + 4},
    // F5-F12.
    {"\x1b[15~", key::kF1 + 4},
    {"\x1b[17~", key::kF1 + 5},
    {"\x1b[18~", key::kF1 + 6},
    {"\x1b[19~", key::kF1 + 7},
    {"\x1b[20~", key::kF1 + 8},
    {"\x1b[21~", key::kF10},
    {"\x1b[23~", kF11},
    {"\x1b[24~", kF12}};

struct CapKey {
  int cap;
  int scan;
};
// F3 to F9 are reached by counting on from cap::kKeyF2, so those capability numbers must be
// consecutive; F1 and F10 have their own names.
constexpr CapKey kCapKeys[] = {{cap::kKeyUp, key::kUp},         {cap::kKeyDown, key::kDown},
                               {cap::kKeyLeft, key::kLeft},     {cap::kKeyRight, key::kRight},
                               {cap::kKeyHome, key::kHome},     {cap::kKeyEnd, key::kEnd},
                               {cap::kKeyIc, key::kIns},        {cap::kKeyDc, key::kDel},
                               {cap::kKeyPpage, key::kPgUp},    {cap::kKeyNpage, key::kPgDn},
                               {cap::kKeyF1, key::kF1},         {cap::kKeyF10, key::kF10},
                               {cap::kKeyF2, key::kF1 + 1},     {cap::kKeyF2 + 1, key::kF1 + 2},
                               {cap::kKeyF2 + 2, key::kF1 + 3}, {cap::kKeyF2 + 3, key::kF1 + 4},
                               {cap::kKeyF2 + 4, key::kF1 + 5}, {cap::kKeyF2 + 5, key::kF1 + 6},
                               {cap::kKeyF2 + 6, key::kF1 + 7}, {cap::kKeyF2 + 7, key::kF1 + 8}};

// A sequence without a final byte is given up at this length, so a stray ESC [ cannot hold back
// input for good.
constexpr std::size_t kMaxSequence = 32;

enum class Shape { kComplete, kIncomplete, kBroken };
// The result of scan_sequence(). An incomplete sequence has length 0, as nothing may be removed
// from the buffer yet.
struct Scanned {
  Shape shape;
  std::size_t length;  // of the sequence when complete; of the broken part when broken
};

// The byte classes of an ECMA-48 control sequence: in ESC [ 1 ; 5 C the parameters are "1;5" and C
// is the final byte.
bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool is_parameter(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool is_intermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }

// `b` starts with ESC [ or ESC O.
Scanned scan_sequence(std::string_view b) {
  // The second '[' is itself in the range of final bytes. Without this case the loop below would
  // end the sequence there and leave the letter behind as a typed key.
  if (b[1] == '[' && b.size() > 2 && b[2] == '[') {  // the linux console's F1-F5
    if (b.size() < 4) return {Shape::kIncomplete, 0};
    return is_final(b[3]) ? Scanned{Shape::kComplete, 4} : Scanned{Shape::kBroken, 3};
  }
  for (std::size_t i = 2; i < b.size(); ++i) {
    auto c = static_cast<unsigned char>(b[i]);
    if (is_final(c)) return {Shape::kComplete, i + 1};
    bool allowed = is_parameter(c) || (b[1] == '[' && is_intermediate(c));
    // The offending byte is not counted, so it is decoded afresh. After ESC [ 1 a new ESC gives
    // length 3 and starts a sequence of its own.
    if (!allowed) return {Shape::kBroken, i};
  }
  if (b.size() >= kMaxSequence) return {Shape::kBroken, b.size()};
  return {Shape::kIncomplete, 0};
}

// Accepts a string only when the decoder would cut it out as one whole sequence; other strings
// would never reach the lookup.
bool is_sequence(std::string_view s) {
  if (s.size() < 3 || s[0] != '\x1b' || (s[1] != '[' && s[1] != 'O')) return false;
  Scanned r = scan_sequence(s);
  return r.shape == Shape::kComplete && r.length == s.size();
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl); 0 when `digits` is not one.
int modifier_bits(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return 0;
  int m = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    m = m * 10 + (c - '0');
  }
  // 5 gives 4, which is Ctrl alone. 1 means no modifier and gives 0.
  return m >= 2 && m <= 16 ? m - 1 : 0;
}

// For F1 to F10 Alt wins over Ctrl and Ctrl over Shift, so Ctrl-Alt-F1 gives 59 + 45 = 104. Other
// keys change only with Ctrl and only when kCtrlKeys lists them; Shift-Left stays Left.
std::string with_modifiers(const std::string& plain, int bits) {
  int scan = key::scan_of(plain);
  if (scan >= key::kF1 && scan <= key::kF10) {
    if (bits & 2) return key::extended(scan + kAltFOffset);
    if (bits & 4) return key::extended(scan + kCtrlFOffset);
    if (bits & 1) return key::extended(scan + kShiftFOffset);
  }
  if (bits & 4) {
    for (const Ctrl& c : kCtrlKeys)
      if (c.plain == scan) return key::extended(c.with_ctrl);
  }
  return plain;
}

}  // namespace

KeyTable KeyTable::builtin() {
  KeyTable t;
  for (const Entry& e : kBuiltin) t.add(e.seq, key::extended(e.scan));
  return t;
}

KeyTable KeyTable::for_terminal(const TermInfo& info) {
  // The terminal's own sequences are added after the built-in ones and replace those that are
  // equal.
  KeyTable t = builtin();
  for (const CapKey& k : kCapKeys) {
    std::string seq = info.string_cap(k.cap);
    if (is_sequence(seq)) t.add(seq, key::extended(k.scan));
  }
  return t;
}

void KeyTable::add(std::string seq, std::string key) { keys_[std::move(seq)] = std::move(key); }

// Tries the sequence as it stands, then takes the modifier out and looks up the plain key. ESC [ 1
// ; 5 C has no entry, so bits becomes 4 and the base ESC [ C finds Right, which with Ctrl is 116.
// An empty result means an unknown sequence.
std::string KeyTable::lookup(std::string_view seq) const {
  if (auto it = keys_.find(seq); it != keys_.end()) return it->second;
  if (seq.size() < 4) return "";
  char final = seq.back();
  // Cuts off the two leading bytes and the final one; the length test above keeps the count from
  // going below zero.
  std::string_view params = seq.substr(2, seq.size() - 3);
  int bits = 0;
  std::string bases[2];
  if (seq[1] == 'O') {  // ESC O <modifier> <final>
    bits = modifier_bits(params);
    bases[0] = std::string("\x1bO") + final;
  } else {
    std::size_t semi = params.find(';');
    if (semi == std::string_view::npos) return "";
    std::string_view first = params.substr(0, semi);
    bits = modifier_bits(params.substr(semi + 1));
    if (final == '~') {
      bases[0] = "\x1b[" + std::string(first) + "~";
    } else if (first.empty() || first == "1") {
      // Ctrl-F1 may come as ESC [ 1 ; 5 P. The built-in table has no ESC [ P, so the second base,
      // ESC O P, finds F1 and gives 94.
      bases[0] = std::string("\x1b[") + final;
      bases[1] = std::string("\x1bO") + final;  // xterm's modified F1-F4
    }
  }
  if (bits == 0) return "";
  for (const std::string& base : bases) {
    if (auto it = keys_.find(base); !base.empty() && it != keys_.end())
      return with_modifiers(it->second, bits);
  }
  return "";
}

namespace {

// The BIOS scan code of Alt with a letter (either case); 0 for any other
// character.  The terminal sends Alt-x as Esc and x.
int alt_scan(char c) {
  // The codes run on along each keyboard row: S is the second letter of the row that starts at 30,
  // so it gives 31.
  static constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr int kFirst[] = {16, 30, 44};
  char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u < 'A' || u > 'Z') return 0;
  for (int row = 0; row < 3; ++row) {
    if (std::size_t at = kRows[row].find(u); at != std::string_view::npos)
      return kFirst[row] + static_cast<int>(at);
  }
  return 0;
}

}  // namespace

KeyDecoder::KeyDecoder(KeyTable table) : table_(std::move(table)) {}

// Bytes may arrive in pieces of any size; an unfinished tail stays in buf_ until the next call or
// resolve_pending().
void KeyDecoder::feed(std::string_view bytes) {
  buf_.append(bytes);
  decode();
}

// Takes keys off the front of buf_. Each turn either returns to wait for more bytes or removes at
// least one, so the loop ends.
void KeyDecoder::decode() {
  while (!buf_.empty()) {
    auto c = static_cast<unsigned char>(buf_[0]);
    if (c == key::kEsc) {
      // A lone Esc may be the key or the start of a sequence; only later bytes or
      // resolve_pending() can tell.
      if (buf_.size() == 1) return;
      if (buf_[1] != '[' && buf_[1] != 'O') {
        if (int scan = alt_scan(buf_[1])) {  // Alt with a letter
          push(key::extended(scan));
          buf_.erase(0, 2);
        } else {  // Esc, then another key
          push(std::string(1, '\x1b'));
          // Only the Esc goes, and the next byte is looked at anew: ESC ESC [ A gives Esc and then
          // Up.
          buf_.erase(0, 1);
        }
        continue;
      }
      Scanned s = scan_sequence(buf_);
      if (s.shape == Shape::kIncomplete) return;
      if (s.shape == Shape::kComplete) {
        std::string k = table_.lookup(std::string_view(buf_).substr(0, s.length));
        // An unknown sequence is dropped whole, so its characters do not turn up as typed keys.
        if (!k.empty()) push(std::move(k));
      }
      buf_.erase(0, s.length);
      continue;
    }
    if (c < 0x80) {
      buf_.erase(0, 1);
      // Ctrl-C sets a flag and is not queued as a key. A zero byte is dropped, since a zero marks
      // an extended key in the queue.
      if (c == 3) {
        interrupt_ = true;
      } else if (c == 8 || c == 127) {
        push(std::string(1, static_cast<char>(key::kBackspace)));
      } else if (c == 10 || c == 13) {
        push(std::string(1, static_cast<char>(key::kReturn)));
      } else if (c != 0) {
        push(std::string(1, static_cast<char>(c)));
      }
      continue;
    }
    // The length that the UTF-8 lead byte announces. Stray continuation bytes get 0, and so do C0
    // and C1, which could only start overlong forms.
    std::size_t n = c >= 0xF0 && c < 0xF5   ? 4
                    : c >= 0xE0 && c < 0xF0 ? 3
                    : c >= 0xC2 && c < 0xE0 ? 2
                                            : 0;
    std::size_t good = 1;  // the lead byte, then the continuation bytes that follow it
    while (good < n && good < buf_.size() &&
           (static_cast<unsigned char>(buf_[good]) & 0xC0) == 0x80)
      ++good;
    // A character split between two calls of feed() waits here for its remaining bytes.
    if (n != 0 && good == buf_.size() && good < n) return;  // the rest is still to come
    if (good < n || n == 0) {                               // not UTF-8: dropped
      // Removes only the bytes that belonged together: of E2 94 'x' the first two go and the x is
      // still decoded.
      buf_.erase(0, good);
      continue;
    }
    // The lead byte gives the top bits and each further byte six more: C3 A9 becomes 3, then 0xE9.
    char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < n; ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(buf_[i]) & 0x3F);
    buf_.erase(0, n);
    int code = cp437_from_unicode(cp);
    // Drops the -1 of unknown characters, and also overlong forms of ASCII: E0 80 8D decodes to 13
    // but must not act as Return.
    if (code >= 0x80) push(std::string(1, static_cast<char>(code)));
  }
}

// Settles what is left once the caller stops waiting. ESC O becomes Alt-O, a lone ESC the Esc key,
// and ESC [ becomes Esc and '['. Longer rests and unfinished UTF-8 are thrown away.
void KeyDecoder::resolve_pending() {
  if (buf_ == "\x1bO") {
    push(key::extended(alt_scan('O')));
  } else if (!buf_.empty() && buf_.size() <= 2 && buf_[0] == '\x1b') {
    push(std::string(1, '\x1b'));
    if (buf_.size() == 2) push(buf_.substr(1));
  }
  buf_.clear();
}

std::string KeyDecoder::take() {
  if (keys_.empty()) return "";
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

// Reading resets the flag, so several Ctrl-C typed before this call count as one.
bool KeyDecoder::take_interrupt() { return std::exchange(interrupt_, false); }

// An interrupt already noted stays set.
void KeyDecoder::clear() {
  keys_.clear();
  buf_.clear();
}

// The keys are joined without separators. restore() can still split them, because a zero starts
// each two-byte key.
std::string KeyDecoder::queued_keys() const {
  std::string out;
  for (const std::string& k : keys_) out += k;
  return out;
}

void KeyDecoder::restore(std::string_view keys, std::string_view undecoded) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      push(std::string(keys.substr(i, 2)));
      ++i;
    } else {
      push(std::string(1, keys[i]));
    }
  }
  // The unfinished bytes go in after the restored keys, so the input that completes them keeps its
  // place in the order.
  buf_.append(undecoded);
  decode();
}

}  // namespace gt::term
