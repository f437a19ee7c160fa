// The key decoder over the sequences terminals send: each case is fed whole
// and byte by byte (as a slow line delivers it), with the same keys expected.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace gt::term {
namespace {

using Keys = std::vector<std::string>;

// An extended key is two bytes, a 0 and the scan code, so ext(59) can never equal a plain
// character key.
std::string ext(int scan) { return key::extended(scan); }
// Taking an int lets codes above 127, such as 219, be written as they are; the cast keeps them as
// one byte.
std::string ch(int c) { return std::string(1, static_cast<char>(c)); }

Keys drain(KeyDecoder& d) {
  Keys out;
  while (d.has_key()) out.push_back(d.take());
  return out;
}

// Each call builds its own decoder, so no half sequence or queued key passes from one case to the
// next.
Keys decode(const std::string& bytes, bool byte_by_byte, const KeyTable& table) {
  KeyDecoder d(table);
  if (byte_by_byte) {
    // One feed per byte cuts each sequence at every possible point. The counted string constructor
    // keeps a NUL as a real byte, where a C string would end before it.
    for (char c : bytes) d.feed(std::string(1, c));
  } else {
    d.feed(bytes);
  }
  // Without this step a final Esc would stay in the buffer and give no key. It is also where
  // "\x1b[1;5" is dropped, while "\x1b[" becomes Esc and "[".
  if (d.pending()) d.resolve_pending();  // the silence after the last byte
  return drain(d);
}

// The bytes are a std::string so that a row can hold a NUL, given an explicit length.
struct Case {
  const char* what;
  std::string bytes;
  Keys keys;
};

// Literals are split after "\x1b" where a hex digit follows, because a hex escape takes in every
// hex digit after it: "\x1ba" would be one escape. In the modified function keys, the second
// parameter picks the scan code range: F1 is 59 and with Shift (2) 84, F5 is 63 and with Ctrl (5)
// 98, F2 is 60 and with Alt (3) 105.
const Case kCases[] = {
    {"xterm arrows",
     "\x1b[A\x1b[B\x1b[C\x1b[D",
     {ext(key::kUp), ext(key::kDown), ext(key::kRight), ext(key::kLeft)}},
    {"application-mode arrows",
     "\x1bOA\x1bOB\x1bOC\x1bOD",
     {ext(key::kUp), ext(key::kDown), ext(key::kRight), ext(key::kLeft)}},
    {"Home in xterm, application, tmux and rxvt forms",
     "\x1b[H\x1bOH\x1b[1~\x1b[7~",
     {ext(key::kHome), ext(key::kHome), ext(key::kHome), ext(key::kHome)}},
    {"End in the same forms",
     "\x1b[F\x1bOF\x1b[4~\x1b[8~",
     {ext(key::kEnd), ext(key::kEnd), ext(key::kEnd), ext(key::kEnd)}},
    {"editing keys",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {ext(key::kIns), ext(key::kDel), ext(key::kPgUp), ext(key::kPgDn)}},
    {"F1-F4 xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
    {"F1-F4 vt220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {ext(59), ext(60), ext(61), ext(62)}},
    {"F1-F5 linux console",
     "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {ext(59), ext(60), ext(61), ext(62), ext(63)}},
    {"F5-F10",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68)}},
    {"F11, F12, Shift-Tab", "\x1b[23~\x1b[24~\x1b[Z", {ext(133), ext(134), ext(15)}},
    {"Ctrl with the cursor keys",
     "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~",
     {ext(115), ext(116), ext(119), ext(117), ext(132), ext(118)}},
    {"Shift with an arrow is the arrow", "\x1b[1;2A", {ext(key::kUp)}},
    {"modified function keys",
     "\x1b[1;2P\x1b[15;5~\x1b[1;3Q\x1bO2S",
     {ext(84), ext(98), ext(105), ext(87)}},
    {"Backspace as DEL or BS", "\x7f\x08", {ch(8), ch(8)}},
    {"Return as CR or LF", "\r\n", {ch(13), ch(13)}},
    {"plain characters and Tab", "aZ 9\t~", {"a", "Z", " ", "9", ch(9), "~"}},
    {"a lone Esc at the end", "x\x1b", {"x", ch(27)}},
    {"Alt with a letter is its scan code",
     "\x1b"
     "q\x1b"
     "P\x1b"
     "a\x1b"
     "L\x1b"
     "z\x1b"
     "M",
     {ext(16), ext(25), ext(30), ext(38), ext(44), ext(50)}},
    {"Esc then a character that is no letter",
     "\x1b"
     "1\x1b ",
     {ch(27), "1", ch(27), " "}},
    {"Esc Esc", "\x1b\x1b", {ch(27), ch(27)}},
    {"Esc then an arrow", "\x1b\x1b[A", {ch(27), ext(key::kUp)}},
    {"Esc and [ typed by hand", "\x1b[", {ch(27), "["}},
    {"unknown sequences are dropped whole",
     "\x1b[99~a\x1b[?1;2cb\x1b[200~c\x1bOxd\x1b[<0;12;5Me",
     {"a", "b", "c", "d", "e"}},
    {"a sequence cut by a control byte", "\x1b[1\r", {ch(13)}},
    {"an unfinished long sequence", "\x1b[1;5", {}},
    {"NUL is not a key", std::string("a\0b", 3), {"a", "b"}},
    {"UTF-8 of code page 437",
     "\xc3\xa9\xe2\x94\x82\xc3\x9f\xe2\x96\x88",
     {ch(130), ch(179), ch(225), ch(219)}},
    {"UTF-8 outside code page 437 is dropped", "\xe2\x82\xac!", {"!"}},
    {"broken UTF-8 is dropped", "\xff\xc3z\x80y\xe2\x94", {"z", "y"}},
};

TEST(KeyDecoder, DecodesTheCommonSequences) {
  const KeyTable table = KeyTable::builtin();
  for (const Case& c : kCases) {
    // EXPECT rather than ASSERT lets the loop go on to the remaining rows, and the streamed name
    // tells which one failed.
    EXPECT_EQ(decode(c.bytes, false, table), c.keys) << c.what;
    EXPECT_EQ(decode(c.bytes, true, table), c.keys) << c.what << " (byte by byte)";
  }
}

TEST(KeyDecoder, AnIncompleteSequenceWaitsForMoreOrForSilence) {
  KeyDecoder d;
  d.feed("\x1b");
  EXPECT_TRUE(d.pending());
  EXPECT_FALSE(d.has_key()) << "a lone Esc is not yet a key";
  d.feed("[1;");
  EXPECT_TRUE(d.pending());
  d.feed("5");
  // The final byte completes ESC [ 1 ; 5 D, gathered over four feeds, which is Ctrl with the left
  // arrow, 115.
  d.feed("D");
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(drain(d), Keys{ext(115)});
  d.feed("\x1b");
  d.resolve_pending();
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(drain(d), Keys{ch(27)});
  d.feed("\x1bO");  // the start of an SS3 sequence, or Alt-O
  EXPECT_TRUE(d.pending());
  d.resolve_pending();
  EXPECT_EQ(drain(d), Keys{ext(24)});
}

TEST(KeyDecoder, CtrlCIsTheInterruptNotAKey) {
  KeyDecoder d;
  d.feed("a\x03");
  EXPECT_TRUE(d.take_interrupt());
  EXPECT_FALSE(d.take_interrupt()) << "reported once";
  // The cut sequence leaves no key behind, and the "a" queued before the first interrupt is still
  // there to drain.
  d.feed("\x1b[1\x03");  // even inside a sequence
  EXPECT_TRUE(d.take_interrupt());
  EXPECT_EQ(drain(d), Keys{"a"});
}

TEST(KeyDecoder, ClearDropsQueuedKeysAndHalfSequences) {
  KeyDecoder d;
  d.feed("ab\x1b[1");
  d.clear();
  // Had "\x1b[1" survived the clear, this byte would complete ESC [ 1 ~ and give Home instead of a
  // plain "~".
  d.feed("~");
  EXPECT_EQ(drain(d), Keys{"~"});
}

TEST(KeyDecoder, QueuedKeysAndAHalfSequenceCarryOver) {
  KeyDecoder first;
  first.feed("a\x1b[A\x1bq\x1b[1;");
  KeyDecoder next;
  // The keys cross over as one flat string of five bytes: "a", then two extended keys of two bytes
  // each. Restoring has to split it again at the 0 bytes.
  next.restore(first.queued_keys(), first.undecoded());
  // These bytes make Ctrl-Left only if "\x1b[1;" came across; otherwise they would be the keys "5"
  // and "D".
  next.feed("5D");
  EXPECT_EQ(drain(next), (Keys{"a", ext(key::kUp), ext(16), ext(115)}));  // Alt-Q
}

TEST(KeyTable, TerminfoCapabilitiesCompleteAndOverrideTheTable) {
  TermInfo info;
  // The capability numbers index this vector, so it must be longer than the highest one set below.
  info.strings.resize(200);
  info.strings[cap::kKeyF1] = "\x1b[25~";  // unknown to the built-in table
  info.strings[cap::kKeyEnd] = "\x1b[1~";  // here End, not Home
  info.strings[cap::kKeyBackspace] = "\x08";
  info.strings[cap::kKeyHome] = "\x1b";  // not a sequence: ignored
  KeyTable t = KeyTable::for_terminal(info);
  EXPECT_EQ(t.lookup("\x1b[25~"), ext(59));
  EXPECT_EQ(t.lookup("\x1b[1~"), ext(key::kEnd));
  EXPECT_EQ(t.lookup("\x1b[H"), ext(key::kHome)) << "the rest of the table stays";
  // The additions belong to the table made for that terminal; a fresh built-in table must not have
  // them.
  EXPECT_EQ(KeyTable::builtin().lookup("\x1b[25~"), "");
  // ESC [ 1 ; 5 ~ is ESC [ 1 ~ with Ctrl. As that sequence is End here, the result is 117, where
  // the built-in Home would give 119.
  EXPECT_EQ(decode("\x1b[25~\x1b[1;5~", false, t), (Keys{ext(59), ext(117)}))
      << "a capability takes modifiers too (Ctrl-End)";
}

}  // namespace
}  // namespace gt::term
