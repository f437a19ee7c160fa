// Tables of cases for the line parse, the scan, the analysis and the key class.
#include "define/field_analysis.h"

#include <gtest/gtest.h>

namespace gt {
namespace {

// Runs hand-made lines and screens through the field analysis and compares the answers with values
// worked out by hand. The line cases fix both the verdict and the exact column, and the screen
// cases fix which key rule is reported when several could be. The last two tests follow whole
// screens into field lists, where labels, images and colours have to stay together. Screens are
// built from their first few lines, and the lines not given stay empty.
constexpr LineError::Kind kInvalid = LineError::kInvalidDataType;
constexpr LineError::Kind kIllegalKey = LineError::kIllegalKeyType;

// The expected column is the character's index in the text plus 2. In "AMOUNT ?##.#.#" the second
// dot has index 12, so column 14; "NAME ?" ends at index 6, so the missing image is reported at
// column 8.
TEST(ParseLine, AcceptsAndRefusesWithTheOffendingColumn) {
  struct {
    std::string text;
    std::optional<LineError> expect;
  } cases[] = {
      {"AMOUNT ?####.##", std::nullopt},
      {"PART NUMBER >######", std::nullopt},
      {"?AAAA", std::nullopt},
      {">#", std::nullopt},
      {"", std::nullopt},
      {"  LEAD ?$$$.$$", std::nullopt},
      {"AMOUNT ?##.#.#", LineError{kInvalid, 14, '.'}},  // the second dot
      {"CODE >##.##", LineError{kIllegalKey, 10, '.'}},
      {"ID >X.X", LineError{kIllegalKey, 7, '.'}},
      {"NAME ?", LineError{kInvalid, 8, kFullBlock}},          // just after the marker
      {"NAME ? AAAA", LineError{kInvalid, 8, kFullBlock}},     // the blank after it
      {"NAME ?AAAA  X", LineError{kInvalid, 12, kFullBlock}},  // first blank after the image
      {"PLAIN TEXT", LineError{kInvalid, 12, kFullBlock}},     // just right of the text
      {"A ?AA?A", LineError{kInvalid, 7, '?'}},                // a second marker
      {"KEY >AB", LineError{kInvalid, 8, 'B'}},
      {"NAME ?aaaa", LineError{kInvalid, 8, 'a'}},
      {"X >##*6", LineError{kInvalid, 7, '*'}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_line(c.text), c.expect) << c.text;
}

TEST(ParseLine, MessagesAreExact) {
  EXPECT_EQ(line_error_text(kInvalid), "( Error: Invalid Data Type )");
  EXPECT_EQ(line_error_text(kIllegalKey), "( Error: Illegal Key Type )");
}

// Takes at most kScreenLines texts, since the index is not checked against the array.
Lines lines_of(std::initializer_list<std::string> texts) {
  Lines lines;
  int i = 0;
  for (const std::string& t : texts) lines[i++] = t;
  return lines;
}

TEST(ScanScreen, FindsTheFirstKeyRuleBroken) {
  struct {
    Lines lines;
    std::optional<ScanError> expect;
  } cases[] = {
      {lines_of({"K >#", "A ?X"}), std::nullopt},
      {lines_of({"", "", "K >#", "", "A ?X", "B ?X"}), std::nullopt},
      {lines_of({"A ?X", "K >#"}), ScanError::kKeyNotFirst},
      {lines_of({"K >#", "L >#", "A ?X"}), ScanError::kTooManyKeys},
      {lines_of({"K >#", "A ?X", "L >#"}), ScanError::kTooManyKeys},
      {lines_of({"K >#"}), ScanError::kNoSecondary},
      {lines_of({"A ?X"}), ScanError::kKeyUndefined},
      {lines_of({}), ScanError::kKeyUndefined},  // checked before the secondaries
  };
  for (const auto& c : cases) EXPECT_EQ(scan_screen(c.lines), c.expect) << c.lines[0];
}

TEST(ScanScreen, StopsAtTheLineWhereTheKeyComesTooLate) {
  std::vector<int> seen;
  scan_screen(lines_of({"A ?X", "", "K >#", "B ?X"}), [&](int line) { seen.push_back(line); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  seen.clear();
  scan_screen(lines_of({"K >#", "A ?X"}), [&](int line) { seen.push_back(line); });
  EXPECT_EQ(seen.size(), 18u);
}

TEST(ScanScreen, MessagesAndColumns) {
  EXPECT_EQ(scan_error_text(ScanError::kKeyNotFirst).text, "( Error: Key Field Not First )");
  EXPECT_EQ(scan_error_text(ScanError::kKeyNotFirst).column, 26);
  EXPECT_EQ(scan_error_text(ScanError::kKeyUndefined).text, "( Error: Key Field Undefined )");
  EXPECT_EQ(scan_error_text(ScanError::kKeyUndefined).column, 25);
  EXPECT_EQ(scan_error_text(ScanError::kNoSecondary).text, "( Error: No Secondary Fields )");
  EXPECT_EQ(scan_error_text(ScanError::kNoSecondary).column, 25);
  EXPECT_EQ(scan_error_text(ScanError::kTooManyKeys).text, "( Error: Too Many Keys )");
  EXPECT_EQ(scan_error_text(ScanError::kTooManyKeys).column, 29);
}

TEST(AnalyseScreen, FieldsInScreenOrderWithLabelsImagesAndColours) {
  Lines lines = lines_of({"", "PART NUMBER >######", "X", "   DESCRIPTION   ?XXXXXXXXXXXXXXXXXXXX",
                          "just a note", "?AAAA", "PRICE ?####.##"});
  std::array<int, kScreenLines> colours{};
  colours[1] = 15;
  colours[3] = 11;
  colours[5] = 9;
  colours[6] = 12;
  std::vector<Field> fields = analyse_screen(lines, colours);
  std::vector<Field> expect = {{15, "PART NUMBER", "######"},
                               {11, "DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"},
                               {9, "?", "AAAA"},
                               {12, "PRICE", "####.##"}};
  EXPECT_EQ(fields, expect);
}

// parse_line would refuse this line, but analyse_screen does not rely on that: it goes on after
// the first image and finds a second field.
TEST(AnalyseScreen, TextAfterAnImageIsLookedAtAgain) {
  std::vector<Field> fields = analyse_screen(lines_of({"A ?XX  B >##"}), {});
  std::vector<Field> expect = {{0, "A", "XX"}, {0, "B", "##"}};
  EXPECT_EQ(fields, expect);
}

}  // namespace
}  // namespace gt
