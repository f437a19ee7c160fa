// The template editor key by key, and the repeat-count expansion.
#include "define/template_editor.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

const std::string kRight = key::extended(key::kRight);
const std::string kLeft = key::extended(key::kLeft);
const std::string kUp = key::extended(key::kUp);
const std::string kHome = key::extended(key::kHome);
const std::string kEnd = key::extended(key::kEnd);
const std::string kIns = key::extended(key::kIns);
const std::string kDel = key::extended(key::kDel);
// assign_soft_keys gives F6 no code, so it reaches the editor as an extended key, unlike F(1) to
// F(5).
const std::string kF6 = key::function_key(6);
std::string F(int n) { return key::function_key(n); }

/// Keys: an extended key stands as it is, any other string is typed.
std::vector<std::string> keys(std::initializer_list<std::string> parts) {
  std::vector<std::string> out;
  for (const std::string& p : parts) {
    // An extended key must stay in one piece to be recognised. A typed part such as "ab\r" becomes
    // three keys.
    if (key::is_extended(p)) {
      out.push_back(p);
    } else {
      for (char c : p) out.emplace_back(1, c);
    }
  }
  return out;
}

std::vector<std::string> repeat(const std::string& k, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), k);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs the editor on a fake platform. Keys are queued before edit is called, and edit returns only
// on Return, so each key list must end in "\r". The definition, the screen and the counters carry
// over between calls within one test.
class Editor : public ::testing::Test {
 protected:
  static constexpr int kRow = 5;

  // Has to come before F1 to F5 are used, because the editor knows them by the codes assigned
  // here.
  Editor() { assign_soft_keys(h.console); }

  /// Edits a screen line shown at row 5 from column 2, as the designer does.
  std::string line(const std::string& old, const std::vector<std::string>& ks) {
    // The editor does not draw the template it is given, so the old text is printed first. The
    // second locate returns to column 2, from which edit takes its start.
    h.screen().locate(kRow, 2);
    h.screen().print(old);
    h.screen().locate(kRow, 2);
    for (const std::string& k : ks) h.console.key(k);
    return editor.edit(TemplateEditor::Mode::kLine, old, false);
  }
  std::string prompt(int col, const std::vector<std::string>& ks, bool upper) {
    // The template is empty here, and col decides how much fits, since an entry may run up to
    // column 78.
    h.screen().locate(22, col);
    for (const std::string& k : ks) h.console.key(k);
    return editor.edit(TemplateEditor::Mode::kPrompt, "", upper);
  }
  // Drops column 1, so index 0 is column 2 and 79 characters remain.
  std::string row() { return h.screen().row_text(kRow).substr(1); }

  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  Definition def;
  int rebuilt = 0;
  // Built after stage and def, to which it keeps references.
  TemplateEditor editor{stage, def, [this] {
                          ++rebuilt;
                          h.screen().locate(21, 1);  // as the status line leaves it
                        }};
};

TEST_F(Editor, LineModeKeys) {
  // A full line. After three copies the inserted Y is refused, and Return gives just the copied
  // "XXX".
  const std::string x77(77, 'X');
  struct {
    const char* what;
    std::string old;
    // The literal in the control code case is split because the b after \x1a would otherwise be
    // read as another hex digit.
    std::vector<std::string> keys;
    // The text edit returns, which can differ from what the row still shows.
    std::string expect;
    // Beeps come from refused keys and also from the expansion on Return, as with "#*99".
    int beeps;
  } cases[] = {
      {"typed text keeps its small letters", "", keys({"hello\r"}), "hello", 0},
      {"a marker switches upper case on", "", keys({"name ?aaa\r"}), "name ?AAA", 0},
      {"a blank switches it off", "", keys({"?aaa bbb\r"}), "?AAA bbb", 0},
      {"= switches it on too", "", keys({"x=y\r"}), "x=Y", 0},
      {"inserted letters are not upper-cased", "", keys({kIns, "?a\r"}), "?a", 0},
      {"comma and colon are refused", "", keys({"a,b:c\r"}), "abc", 2},
      {"control codes are refused", "",
       keys({"a\x01\x1a"
             "b\r"}),
       "ab", 2},
      {"Right copies from the template", "CODE >####", repeat(kRight, 8) + keys({"\r"}), "CODE >##",
       0},
      {"any other extended key copies", "AB", keys({kUp, kF6, "\r"}), "AB", 0},
      {"F4 keeps the rest of the old line", "CODE >####", repeat(kRight, 8) + keys({F(4), "\r"}),
       "CODE >####", 0},
      {"End keeps the whole old line", "CODE >####", keys({kEnd, "\r"}), "CODE >####", 0},
      {"Return at the start drops the old line", "CODE >####", keys({"\r"}), "", 0},
      {"overtyped text takes the template's rest", "ABCDEF", keys({"x", F(4), "\r"}), "xBCDEF", 0},
      {"Tab copies eight characters", "CODE >####", keys({"\t\r"}), "CODE >##", 0},
      {"Tab past the template copies blanks", "ABC", keys({"\t\r"}), "ABC", 0},
      {"Ins inserts into the line", "ABCDEF", keys({kRight, kRight, kIns, "xy\r"}), "ABxyCDEF", 0},
      {"End in insert mode ends it", "ABCDEF", keys({kRight, kIns, "x", kEnd, "\r"}), "AxBCDEF", 0},
      {"Del removes the character left of the cursor", "ABCDEF",
       keys({kEnd, kLeft, kLeft, kDel, "\r"}), "ABCEF", 0},
      {"End after Del keeps the closed-up line", "ABCDEF",
       keys({kEnd, kLeft, kLeft, kDel, kEnd, "\r"}), "ABCEF", 0},
      {"Del at the start beeps", "AB", keys({kDel, kEnd, "\r"}), "AB", 1},
      {"Left keeps the template", "ABC", keys({kEnd, kLeft, "\r"}), "AB", 0},
      {"Left at the start beeps", "", keys({kLeft, "a\r"}), "a", 1},
      {"Backspace drops the last character", "", keys({"abc\b\r"}), "ab", 0},
      {"Backspace at the start beeps", "", keys({"\b\r"}), "", 1},
      {"Home starts the entry again", "ABCDEF", keys({kEnd, kHome, "X", kEnd, "\r"}), "XBCDEF", 0},
      {"F3 starts the entry again", "ABCDEF", keys({kEnd, F(3), "X\r"}), "X", 0},
      {"the 78th character is refused", "", keys({std::string(78, 'a'), "\r"}),
       std::string(77, 'a'), 1},
      {"inserting into a full line is refused", x77, keys({kRight, kRight, kRight, kIns, "Y\r"}),
       "XXX", 1},
      {"repeat counts are expanded on Return", "", keys({"PRICE ?#*4.#*2\r"}), "PRICE ?####.##", 0},
      {"a count above 77 is 77, with a beep", "", keys({"#*99\r"}), std::string(77, '#'), 1},
      {"trailing blanks are dropped", "", keys({"AB   \r"}), "AB", 0},
  };
  for (const auto& c : cases) {
    // The counter runs on across calls, so each case starts it again.
    h.console.beeps = 0;
    EXPECT_EQ(line(c.old, c.keys), c.expect) << c.what;
    EXPECT_EQ(h.console.beeps, c.beeps) << c.what;
    EXPECT_FALSE(h.screen().cursor_visible()) << c.what;
  }
}

TEST_F(Editor, WhatTheLineShowsWhileItIsEdited) {
  // End and two Lefts leave the index at 4. Del then joins "ABC" and "EF" and prints one blank
  // over the old F.
  line("ABCDEF", keys({kEnd, kLeft, kLeft, kDel, "\r"}));
  EXPECT_EQ(row().substr(0, 7), "ABCEF  ");  // closed up, one blank after it
  line("ABCDEF", keys({kRight, kRight, kIns, "xy\r"}));
  EXPECT_EQ(row().substr(0, 8), "ABxyCDEF");
  // The entry returned is "AB", yet the C stays on the screen.
  line("ABC", keys({kEnd, kLeft, "\r"}));
  EXPECT_EQ(row().substr(0, 3), "ABC");  // Left writes nothing
  // Backspace, unlike Left, prints a blank over the character.
  line("ABC", keys({kEnd, "\b\r"}));
  EXPECT_EQ(row().substr(0, 3), "AB ");
  editor.copy_buffer = "";
  line("OLD TEXT", keys({F(5), "\r"}));
  EXPECT_EQ(row(), std::string(79, ' '));  // F5 on an empty buffer blanks the line
  // Nine characters replace eighteen, so comparing 20 columns shows that the old tail is gone.
  editor.copy_buffer = "PRICE ?##";
  EXPECT_EQ(line("OLD TEXT IS LONGER", keys({F(5), "\r"})), "PRICE ?##");
  EXPECT_EQ(row().substr(0, 20), "PRICE ?##           ");
}

TEST_F(Editor, CursorFollowsTheIndexAndShowsInsertMode) {
  line("ABCDEF", keys({kRight, kIns, "x", kEnd, "\r"}));
  const auto& w = h.console.waits;
  // One wait is recorded for each key, before it is delivered, so w[n] shows the cursor as the
  // previous key left it.
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[0].col, 2);
  EXPECT_EQ(w[0].start, 0);
  EXPECT_EQ(w[1].col, 3);    // after the copy
  EXPECT_EQ(w[2].start, 4);  // insert mode: scan lines 4 to the stop line
  EXPECT_EQ(w[2].stop, 7);
  EXPECT_EQ(w[3].col, 4);
  // The line is now "AxBCDEF", seven characters, and 7 + 2 is column 9.
  EXPECT_EQ(w[4].col, 9);  // End: just after the last character
  EXPECT_EQ(w[4].start, 0);
  h.console.waits.clear();
  // The entry is "XXX" when Y is refused, so the cursor returns to column 3 + 2.
  line(std::string(77, 'X'), keys({kRight, kRight, kRight, kIns, "Y\r"}));
  EXPECT_EQ(h.console.waits.back().col, 5);  // refused: back to the end of the entry
  EXPECT_EQ(h.console.waits.back().start, 0);
}

TEST_F(Editor, TextIsDrawnInTheTextColour) {
  def.text_colour = 12;
  // With no old text on the row, both cells checked below are drawn by the typed keys.
  line("", keys({"AB\r"}));
  EXPECT_EQ(h.screen().at(kRow, 2).attr, make_attr(12, 0));
  EXPECT_EQ(h.screen().at(kRow, 3).attr, make_attr(12, 0));
}

TEST_F(Editor, F1StepsTheTextColourAndF2TheBorder) {
  // The definition starts with text colour 15 and border 0.
  line("", keys({F(1), F(2), "\r"}));
  EXPECT_EQ(def.text_colour, 9);  // after 15 comes 9
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(def.screen.border_colour, 1);
  EXPECT_EQ(h.screen().border(), 1);
  // Three steps on from 9: 10, 11, 12.
  line("", keys({F(1), F(1), F(1), "\r"}));
  EXPECT_EQ(def.text_colour, 12);
  // The border stands at 1; fourteen presses bring it to 15 and the fifteenth wraps it to 0.
  line("", repeat(F(2), 15) + keys({"\r"}));
  EXPECT_EQ(def.screen.border_colour, 0);  // sixteen presses in all: back to the start
  EXPECT_EQ(h.screen().border(), 0);
}

TEST_F(Editor, F1PutsTheCursorBackAfterTheStatusLine) {
  // Right puts the cursor at column 3, then the callback of F1 moves it to row 21. The wait for
  // Return must find it back in place.
  line("AB", keys({kRight, F(1), "\r"}));
  EXPECT_EQ(h.console.waits.back().row, kRow);
  EXPECT_EQ(h.console.waits.back().col, 3);
}

TEST_F(Editor, F1ChangesNothingOnAMonochromeDisplay) {
  stage.display.mono = true;
  line("", keys({F(1), "\r"}));
  EXPECT_EQ(def.text_colour, 15);
  // The status line is redrawn even though the colour stays the same.
  EXPECT_EQ(rebuilt, 1);
}

TEST_F(Editor, PromptMode) {
  EXPECT_EQ(prompt(66, keys({"p\r"}), true), "P");
  EXPECT_EQ(prompt(1, keys({"Title\r"}), false), "Title");
  h.console.beeps = 0;
  EXPECT_EQ(prompt(1, keys({"a", F(3), F(4), F(5), kRight, kIns, kEnd, "\tb\r"}), false), "ab");
  // F3, F4, F5, Right, Ins, End and Tab beep once each; a and b are accepted.
  EXPECT_EQ(h.console.beeps, 7);
  h.console.beeps = 0;
  // From column 66 the entry may reach column 78: 13 characters.
  EXPECT_EQ(prompt(66, keys({std::string(14, '1'), "\r"}), true), std::string(13, '1'));
  // The fourteenth character would land on column 79.
  EXPECT_EQ(h.console.beeps, 1);
  // finish returns a prompt entry before it reaches the expansion.
  EXPECT_EQ(prompt(1, keys({"#*6\r"}), false), "#*6");  // no repeat counts
  EXPECT_EQ(prompt(1, keys({"x", F(2), "\r"}), false), "x");
  // F2 is not among the keys refused in prompt mode.
  EXPECT_EQ(def.screen.border_colour, 1);
}

// In "N ?X*70X*9" the first count gives 73 characters, and the three still to come make 76, which
// fits. The second count brings the line to 82, so it is cut to 77 with one beep.
TEST(RepeatCounts, Expansion) {
  struct {
    std::string text;
    Expansion expect;
  } cases[] = {
      {"#*6", {"######", 0}},
      {"AAA*10", {std::string(12, 'A'), 0}},
      {"#*99", {std::string(77, '#'), 1}},
      {"#*77", {std::string(77, '#'), 0}},
      {"#*100", {"##########0", 0}},  // a count has at most two digits
      {"*5", {"*5", 0}},              // expansion starts at position 2
      {"AB*0", {"AB*0", 0}},
      {"AB*", {"AB*", 0}},
      {"A*B", {"A*B", 0}},
      {"NAME ?X*4 ", {"NAME ?XXXX ", 0}},
      {"P ?#*3.#*2", {"P ?###.##", 0}},
      {"N ?X*70X*9", {"N ?" + std::string(74, 'X'), 1}},   // cut at 77
      {"N ?X*75ABCD", {"N ?" + std::string(74, 'X'), 1}},  // the rest pushes past 77
  };
  // The comparison covers the beep count as well as the text.
  for (const auto& c : cases) EXPECT_EQ(expand_repeat_counts(c.text), c.expect) << c.text;
}

}  // namespace
}  // namespace gt
