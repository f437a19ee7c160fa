// Bytes from the terminal to DOS key codes.
//
// A pure decoder: bytes go in as they arrive, keys come out as INKEY$ gives
// them (one character, or "\0" and a scan code).  Escape sequences are
// recognised by the shape of a control sequence (ESC [ ... final, ESC O x,
// and the linux console's ESC [ [ x), so a sequence that is not in the table
// is dropped whole and never leaks out as stray characters.  A lone Esc, or a
// sequence cut short, waits until the caller reports silence
// (resolve_pending()).  Esc and a letter together is Alt with that letter,
// the extended key of its scan code, as the PC keyboard gave it.  Ctrl-C is
// not a key: it raises the interrupt flag.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/terminal/terminfo.h"

namespace gt::term {

/// Escape sequence -> DOS key.
class KeyTable {
 public:
  /// The common xterm, vt220, rxvt, tmux/screen and linux console sequences.
  static KeyTable builtin();
  /// The built-in table with the key capabilities of `info` added; a
  /// capability overrides a built-in meaning of the same sequence.
  static KeyTable for_terminal(const TermInfo& info);

  /// The key for a complete sequence, with xterm's modifier parameter
  /// ("ESC [ 1 ; 5 D", "ESC [ 5 ; 5 ~") applied; "" when unknown.
  std::string lookup(std::string_view seq) const;

 private:
  void add(std::string seq, std::string key);
  std::map<std::string, std::string, std::less<>> keys_;
};

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyTable table = KeyTable::builtin());

  /// Decodes `bytes` after the ones before; whatever is complete is queued.
  void feed(std::string_view bytes);
  /// True while the bytes end in an incomplete sequence.
  bool pending() const { return !buf_.empty(); }
  /// The terminal has been silent: a lone Esc is the Esc key (ESC [ is Esc
  /// and "[", ESC O is Alt-O); a longer incomplete sequence is dropped.
  void resolve_pending();

  bool has_key() const { return !keys_.empty(); }
  /// The oldest decoded key; "" when none.
  std::string take();
  /// True once if Ctrl-C arrived since the last call.
  bool take_interrupt();
  /// Drops the queued keys and any incomplete sequence.
  void clear();

  /// The queued keys as one byte string (an extended key is its two bytes;
  /// no key starts with a lone 0 otherwise) and the undecoded bytes, for the
  /// next program.
  std::string queued_keys() const;
  const std::string& undecoded() const { return buf_; }
  /// Takes over what queued_keys() and undecoded() gave.
  void restore(std::string_view keys, std::string_view undecoded);

 private:
  void decode();
  void push(std::string key) { keys_.push_back(std::move(key)); }

  KeyTable table_;
  std::string buf_;
  std::deque<std::string> keys_;
  bool interrupt_ = false;
};

}  // namespace gt::term
