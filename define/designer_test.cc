// The designer's screen, its questions and what it shows for refused lines
// and scan errors.
#include "define/designer.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"
#include "platform/keys.h"

namespace gt {
namespace {

constexpr char kBlock = '\xDB';

// Drives a real designer on the headless platform. The tests share def with it, so they can set up
// the model before a call and read the result afterwards.
class DesignerTest : public ::testing::Test {
 protected:
  DesignerTest() { assign_soft_keys(h.console); }

  std::string row(int r) { return h.screen().row_text(r); }
  // Columns count from 1 as in LOCATE, substr from 0: column 74 is index 73.
  std::string text_at(int r, int c, std::size_t n) {
    return row(r).substr(static_cast<std::size_t>(c - 1), n);
  }
  std::uint8_t attr(int r, int c) { return h.screen().at(r, c).attr; }
  void type(const std::string& keys) { h.console.type(keys); }
  // The keys must be queued before the call, since the question runs to its end inside it. A
  // script that picks a line therefore also holds the text for that line.
  Designer::Next line_number(const std::string& keys) {
    type(keys);
    return designer.line_number_question();
  }
  /// Runs the line-number question until the script runs out.
  void line_number_until_script_ends(const std::string& keys) {
    // Used where the designer is still waiting for input when the keys run out. The exception
    // breaks off the entry and leaves the screen as the user would see it at that moment.
    type(keys);
    EXPECT_THROW(designer.line_number_question(), fake::ScriptEnded);
  }

  // The order of these members matters: stage is built on h.platform, and designer on stage and
  // def.
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  Definition def;
  Designer designer{stage, def};
};

TEST_F(DesignerTest, LayoutOfRowsOneToTwenty) {
  def.screen.heading = "STOCK CONTROL";
  def.screen.heading_colour = 12;
  def.screen.border_colour = 3;
  def.screen.line_text[0] = "PART NUMBER >######";
  def.screen.line_colour[0] = 11;
  designer.draw();
  EXPECT_EQ(h.screen().border(), 3);
  EXPECT_EQ(h.screen().at(1, 1).ch, 0xDB);
  EXPECT_EQ(attr(1, 1), make_attr(1, 0));  // full blocks in the bar background colour
  EXPECT_EQ(text_at(1, 2, 5), "[L=?]");
  EXPECT_EQ(attr(1, 2), make_attr(15, 1));
  EXPECT_EQ(text_at(1, 74, 6), "[Mb/T]");
  // Columns 7 to 66 hold the heading area: 27 blanks up to column 33, the 13 letters in 34 to 46,
  // then 20 blanks.
  EXPECT_EQ(text_at(1, 7, 60), std::string(27, ' ') + "STOCK CONTROL" + std::string(20, ' '));
  EXPECT_EQ(attr(1, 34), make_attr(12, 1));  // heading column (80 - 13) / 2 rounded up
  EXPECT_EQ(attr(1, 7), make_attr(12, 1));
  // One label, 19 characters of text, 59 blanks and the second label make up the 80 columns.
  EXPECT_EQ(row(2), "1PART NUMBER >######" + std::string(59, ' ') + "1");
  EXPECT_EQ(attr(2, 1), make_attr(15, 1));
  EXPECT_EQ(attr(2, 80), make_attr(15, 1));
  EXPECT_EQ(attr(2, 2), make_attr(11, 0));
  EXPECT_EQ(text_at(10, 80, 1), "9");
  EXPECT_EQ(text_at(11, 1, 1), "A");
  EXPECT_EQ(text_at(19, 80, 1), "I");
  // The string is split after the escape because a hex escape takes in the digits that follow it,
  // and the ruler starts with digits.
  EXPECT_EQ(row(20),
            "\x18"
            "123456789012345678901234567890123456789012345678901234567890123456789012345678"
            "\x18");
  EXPECT_EQ(attr(20, 40), make_attr(15, 1));
}

TEST_F(DesignerTest, MonochromeLayout) {
  // Changing the display after the designer was built works because it reads the display through
  // its reference to the stage at each use.
  stage.display = derive_display({-1, 0}, false);
  designer.draw();
  EXPECT_EQ(text_at(1, 1, 5), "[L=?]");
  EXPECT_EQ(text_at(1, 75, 6), "[Mb/T]");
  // In monochrome the bar background is 0, and the bracket of [L=?] now stands in column 1, so
  // this is its white on black.
  EXPECT_EQ(attr(1, 1), make_attr(15, 0));
  type("1\r");
  // The line indicator stands in column 4.
  EXPECT_THROW(designer.line_number_question(), fake::ScriptEnded);
  EXPECT_EQ(text_at(1, 1, 5), "[L=1]");
}

TEST_F(DesignerTest, StatusLineAndLegends) {
  def.text_colour = 12;
  designer.draw();
  type("\r");
  EXPECT_EQ(designer.heading_question(), Designer::Next::kLineNumber);
  // The text before the blocks is 57 characters long, the blocks take columns 58 and 59, and the
  // 21 blanks to the end show that no hint is printed.
  EXPECT_EQ(row(21), "Vardellion Rev 1.2 (A).  Free Memory: 41K.   Text Color: \xDB\xDB" +
                         std::string(21, ' '));
  EXPECT_EQ(attr(21, 1), make_attr(10, 0));
  EXPECT_EQ(attr(21, 58), make_attr(12, 0));
  EXPECT_EQ(row(25),
            std::string(21, ' ') + "** F1=Text Color, F2=Border Color **" + std::string(23, ' '));
  EXPECT_EQ(attr(25, 25), make_attr(12, 0));
  EXPECT_EQ(attr(25, 40), make_attr(9, 0));
  EXPECT_EQ(attr(25, 22), make_attr(14, 0));
  // The answer 1 opens the line for editing and the script ends there. The screen then shows the
  // hint and prompt of the question together with the longer legend of the line editor.
  line_number_until_script_ends("1\r");
  EXPECT_EQ(text_at(21, 60, 20), "    '<' For Heading.");
  EXPECT_EQ(attr(21, 64), make_attr(14, 0));
  EXPECT_EQ(row(25),
            "** F1=Text Color, F2=Border Color, F3=Start of Line, F4=End of Line, F5=Copy ** ");
  EXPECT_EQ(attr(25, 36), make_attr(14, 0));  // F3
  EXPECT_EQ(attr(25, 54), make_attr(11, 0));  // F4
  EXPECT_EQ(attr(25, 70), make_attr(10, 0));  // F5
  EXPECT_EQ(text_at(1, 5, 1), "1");           // the line indicator
  // The last character is the echo of the answer, directly behind the prompt.
  EXPECT_EQ(text_at(22, 1, 65),
            "{B1.080} Enter Line Number or Letter ['P'=Proceed,'R'=Restart] -1");
}

TEST_F(DesignerTest, HeadingQuestion) {
  designer.draw();
  // Set after draw(), so the colours checked below can come from the question alone.
  def.text_colour = 11;
  type("Stock Control\r");
  EXPECT_EQ(designer.heading_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(text_at(22, 1, 53), "{B1.070} Enter Screen Heading (60 Characters Maximum)");
  EXPECT_EQ(text_at(23, 1, 13), "Stock Control");  // small letters stay
  EXPECT_EQ(def.screen.heading, "Stock Control");
  EXPECT_EQ(def.screen.heading_colour, 11);
  EXPECT_EQ(text_at(1, 34, 13), "Stock Control");
  EXPECT_EQ(attr(1, 34), make_attr(11, 1));
  EXPECT_EQ(attr(1, 70), make_attr(11, 1));  // 64 columns blanked from column 7
  EXPECT_EQ(text_at(1, 74, 6), "[Mb/T]");

  def.text_colour = 10;
  type("\r");  // empty: the heading stays, in the text colour now
  EXPECT_EQ(designer.heading_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(def.screen.heading, "Stock Control");
  EXPECT_EQ(def.screen.heading_colour, 10);

  h.console.beeps = 0;
  // One character is refused with a beep and a redraw, and the heading in the model must stay.
  type("X\r");
  EXPECT_EQ(designer.heading_question(), Designer::Next::kRedraw);
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(def.screen.heading, "Stock Control");

  // One more than the 60 allowed. The text is refused as a whole rather than cut, and the pause
  // gives time to read the message.
  type(std::string(61, 'H') + "\r");
  EXPECT_EQ(designer.heading_question(), Designer::Next::kRedraw);
  EXPECT_EQ(text_at(23, 27, 27), "( Error: Heading Too Long )");
  EXPECT_EQ(attr(23, 27), make_attr(11, 0));
  EXPECT_EQ(h.console.pauses, 1);
  EXPECT_EQ(def.screen.heading, "Stock Control");

  // The longest heading accepted starts in column (80 - 60) / 2 = 10.
  type(std::string(60, 'H') + "\r");
  EXPECT_EQ(designer.heading_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(text_at(1, 10, 60), std::string(60, 'H'));
}

// Answers that lead away from the question, in small letters too, make no sound. An answer of two
// characters or none, and a character that labels no line, beep and ask again. The 0 matters
// because line labels start at 1.
TEST_F(DesignerTest, LineNumberAnswers) {
  designer.draw();
  struct {
    std::string keys;
    Designer::Next next;
    int beeps;
  } cases[] = {
      {"<\r", Designer::Next::kHeading, 0},     {"r\r", Designer::Next::kRestart, 0},
      {"12\r", Designer::Next::kLineNumber, 1}, {"\r", Designer::Next::kLineNumber, 1},
      {"z\r", Designer::Next::kLineNumber, 1},  {"0\r", Designer::Next::kLineNumber, 1},
  };
  for (const auto& c : cases) {
    h.console.beeps = 0;
    EXPECT_EQ(line_number(c.keys), c.next) << c.keys;
    EXPECT_EQ(h.console.beeps, c.beeps) << c.keys;
  }
}

TEST_F(DesignerTest, EditingALineStoresItWithTheTextColour) {
  designer.draw();
  def.text_colour = 13;
  // The first Return ends the line-number question, the second the line itself. Both are read
  // within one call.
  EXPECT_EQ(line_number("i\rNAME ?aaaa\r"), Designer::Next::kLineNumber);  // i is line 18
  EXPECT_EQ(def.screen.line_text[17], "NAME ?AAAA");
  EXPECT_EQ(def.screen.line_colour[17], 13);
  // Label, 10 characters, 68 blanks and label again: 80 columns, with the letters in capitals as
  // stored.
  EXPECT_EQ(row(19), "INAME ?AAAA" + std::string(68, ' ') + "I");
  EXPECT_EQ(attr(19, 2), make_attr(13, 0));
  EXPECT_EQ(text_at(21, 62, 19), "        Parsing [I]");
  // The copy buffer holds the last line entered.
  EXPECT_EQ(line_number("2\r\"\r"), Designer::Next::kLineNumber);
  EXPECT_EQ(def.screen.line_text[1], "NAME ?AAAA");
  // The old line is the template; Return halfway cuts it.
  h.console.type("2\r");
  // Six steps to the right keep "NAME ?" from the template. XX then replaces the next two
  // characters, and Return drops the remaining AA.
  for (int i = 0; i < 6; ++i) h.console.press(key::kRight);
  h.console.type("XX\r");
  EXPECT_EQ(designer.line_number_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(def.screen.line_text[1], "NAME ?XX");
  EXPECT_EQ(row(3).substr(0, 12), "2NAME ?XX   ");
}

// Text position i stands in column i + 1. In "CODE >##.##" the dot is character 9, so column 10;
// in "AMOUNT ?##.#.#" the second dot is character 13, so column 14. A missing or blank type is
// marked with a block where it should stand, and a line without a marker is marked at its length
// plus 2, here 12.
TEST_F(DesignerTest, ARefusedLineShowsItsErrorAndIsEditedAgain) {
  struct {
    std::string text;
    std::string message;
    int column;
    char mark;
  } cases[] = {
      {"CODE >##.##", "( Error: Illegal Key Type )", 10, '.'},
      {"AMOUNT ?##.#.#", "( Error: Invalid Data Type )", 14, '.'},
      {"NAME ?", "( Error: Invalid Data Type )", 8, kBlock},
      {"NAME ? AAAA", "( Error: Invalid Data Type )", 8, kBlock},
      {"PLAIN TEXT", "( Error: Invalid Data Type )", 12, kBlock},
  };
  def.text_colour = 10;
  for (const auto& c : cases) {
    designer.draw();
    // Cleared for each case, so that the last wait looked at below belongs to this one.
    h.console.waits.clear();
    line_number_until_script_ends("3\r" + c.text + "\r");
    EXPECT_EQ(text_at(23, 26, c.message.size()), c.message) << c.text;
    EXPECT_EQ(attr(23, 26), make_attr(11, 0)) << c.text;
    EXPECT_EQ(h.screen().at(4, c.column).ch, static_cast<std::uint8_t>(c.mark)) << c.text;
    EXPECT_EQ(attr(4, c.column), make_attr(10 + 16, 0)) << c.text;  // blinking, line colour
    EXPECT_EQ(text_at(21, 62, 19), "        Parsing [3]");
    // Back on the same line, its stored text as the template.
    EXPECT_EQ(h.console.waits.back().row, 4);
    EXPECT_EQ(h.console.waits.back().col, 2);
    EXPECT_EQ(text_at(1, 5, 1), "3");
    EXPECT_EQ(def.screen.line_text[2], c.text);
  }
}

// One call takes both entries, because a refused line does not return to the line-number question.
// End goes behind the stored text, and three backspaces take off ".##" before the # is added.
TEST_F(DesignerTest, TheRefusedLineIsKeptUntilItIsMended) {
  designer.draw();
  h.console.type("1\rCODE >##.##\r");
  h.console.press(key::kEnd);
  h.console.type("\b\b\b#\r");  // CODE >###
  EXPECT_EQ(designer.line_number_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(def.screen.line_text[0], "CODE >###");
}

TEST_F(DesignerTest, ScanErrorsShowTheirMessageAndLeaveTheLines) {
  struct {
    std::vector<std::string> lines;
    std::string message;
    int column;
    char last_line;
  } cases[] = {
      {{"A ?X", "K >#"}, "( Error: Key Field Not First )", 26, '2'},
      {{"A ?X"}, "( Error: Key Field Undefined )", 25, 'I'},
      {{"K >#"}, "( Error: No Secondary Fields )", 25, 'I'},
      {{"K >#", "L >#", "A ?X"}, "( Error: Too Many Keys )", 29, 'I'},
  };
  for (const auto& c : cases) {
    // The model is shared by all the cases, so lines of the case before must be emptied or they
    // would be counted again.
    def.screen.line_text = {};
    for (std::size_t i = 0; i < c.lines.size(); ++i) def.screen.line_text[i] = c.lines[i];
    designer.draw();
    // The pause counter runs on through the cases, so the increase is compared, not the total.
    int pauses = h.console.pauses;
    EXPECT_EQ(line_number("P\r"), Designer::Next::kLineNumber) << c.message;
    EXPECT_EQ(text_at(23, c.column, c.message.size()), c.message);
    EXPECT_EQ(h.console.pauses, pauses + 1);
    EXPECT_EQ(text_at(21, 60, 21), std::string("         Scanning [") + c.last_line + "]");
    EXPECT_EQ(text_at(25, 22, 37), "*** Scanning ... Do Not Interrupt ***");
    EXPECT_EQ(attr(25, 26), make_attr(9, 0));
    EXPECT_EQ(attr(25, 38), make_attr(12, 0));
    EXPECT_EQ(def.screen.line_text[0], c.lines[0]);
    EXPECT_TRUE(def.fields.empty());
  }
}

TEST_F(DesignerTest, ProceedAnalysesTheScreen) {
  def.screen.line_text[0] = "PART NUMBER >######";
  def.screen.line_text[2] = "PRICE ?####.##";
  def.screen.line_colour = {11, 0, 12};
  designer.draw();
  EXPECT_EQ(line_number("p\r"), Designer::Next::kOptions);
  std::vector<Field> expect = {{11, "PART NUMBER", "######"}, {12, "PRICE", "####.##"}};
  EXPECT_EQ(def.fields, expect);
  EXPECT_EQ(text_at(21, 60, 21), "        Analyzing [I]");
  EXPECT_EQ(text_at(25, 21, 38), "*** Analyzing ... Do Not Interrupt ***");
}

TEST_F(DesignerTest, ALoadedLineTheParseRefusesIsEditedBeforeTheScan) {
  def.screen.line_text[0] = "KEY >####";
  def.screen.line_text[1] = "NAME ?AAAA";
  def.screen.line_text[4] = "COST ?##.#.#";  // as a damaged table screen file may hold it
  def.screen.line_colour = {15, 15, 15, 15, 14};
  designer.draw();
  line_number_until_script_ends("P\r");
  EXPECT_EQ(text_at(23, 26, 28), "( Error: Invalid Data Type )");
  EXPECT_EQ(h.screen().at(6, 12).ch, '.');
  EXPECT_EQ(attr(6, 12), make_attr(14 + 16, 0));
  EXPECT_EQ(text_at(1, 5, 1), "5");
  EXPECT_EQ(h.console.waits.back().row, 6);
  EXPECT_TRUE(def.fields.empty());

  // Mended, the next P goes on to the analysis.
  designer.draw();
  h.console.type("P\r");
  h.console.press(key::kEnd);
  // The two backspaces take off ".#" and leave one dot, which the parse accepts.
  h.console.type("\b\b\r");
  // Mending the line leads back to the question instead of straight on to the scan, so a second P
  // is needed.
  EXPECT_EQ(designer.line_number_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(def.screen.line_text[4], "COST ?##.#");
  EXPECT_EQ(line_number("P\r"), Designer::Next::kOptions);
  EXPECT_EQ(def.fields.size(), 3u);
}

// F1 is pressed in the middle of a line entry. The editor's callback must redraw the colour blocks
// at once, and the finished line is stored and shown in the colour in force at its Return.
TEST_F(DesignerTest, F1DuringAnEntryShowsTheNewColourOnTheStatusLine) {
  designer.draw();
  h.console.type("1\r");
  h.console.key(key::function_key(1));
  h.console.type("AB ?X\r");
  EXPECT_EQ(designer.line_number_question(), Designer::Next::kLineNumber);
  EXPECT_EQ(def.text_colour, 9);
  EXPECT_EQ(attr(21, 58), make_attr(9, 0));
  EXPECT_EQ(attr(2, 2), make_attr(9, 0));
  EXPECT_EQ(def.screen.line_colour[0], 9);
}

}  // namespace
}  // namespace gt
