// The designer screen and its questions.  Rows 1-20 show the model as it
// stands; rows 21-25 are rebuilt by each question.
#include "define/designer.h"

#include <string>

#include "define/field_analysis.h"

namespace gt {

namespace {

// The ruler has 78 digits, so with one mark on either side it fills columns 1 to 80. Line text
// starts in column 2, so the digit below a character gives its position in the text, not its
// screen column.
constexpr const char* kRuler =
    "123456789012345678901234567890123456789012345678901234567890123456789012345678";
constexpr int kMaxHeading = 60;

std::string label_of(int line) { return std::string(1, line_label(line)); }

}  // namespace

// Searches the labels themselves, so it stays the inverse of line_label(). The match depends on
// case: 'A' gives 10, 'a' gives 0. Lines count from 1, which lets a caller test the result as a
// condition.
int line_of_label(char label) {
  for (int line = 1; line <= kScreenLines; ++line) {
    if (line_label(line) == label) return line;
  }
  return 0;
}

// The editor calls back to have the status line redrawn during an entry. The callback reads hint_
// when it runs, so the redraw keeps the hint of the question being asked. Stage and definition are
// held by reference and must outlive the designer.
Designer::Designer(Stage& stage, Definition& definition)
    : stage_(stage),
      screen_(stage.screen),
      def_(definition),
      editor_(stage, definition, [this] { status_line(hint_); }) {}

void Designer::put(int row, int col, int fg, int bg, std::string_view text) {
  screen_.locate(row, col);
  screen_.color(fg, bg);
  screen_.print(text);
}

void Designer::draw() {
  const bool mono = stage_.display.mono;
  screen_.color(15, 0, def_.screen.border_colour);
  screen_.cls();
  stage_.hide_cursor();
  // The bar comes first because the labels, the indicator and the heading are printed over it.
  put(1, 1, stage_.display.bar_bg, 0, std::string(80, kFullBlock));
  for (int line = 1; line <= kScreenLines; ++line) {
    bar_text(line + 1, 1, label_of(line));
    put(line + 1, 2, def_.screen.line_colour[line - 1], 0, def_.screen.line_text[line - 1]);
    bar_text(line + 1, 80, label_of(line));
  }
  bar_text(1, mono ? 1 : 2, "[L=?]");
  bar_text(1, mono ? 75 : 74, "[Mb/T]");
  bar_text(20, 1, std::string("\x18") + kRuler + "\x18");
  if (!def_.screen.heading.empty()) show_heading();
}

// Colour 0 counts as not set and is replaced by 15 in the model itself, not just on the screen.
void Designer::show_heading() {
  TableScreen& s = def_.screen;
  if (s.heading_colour == 0) s.heading_colour = 15;
  put(1, 7, s.heading_colour, stage_.display.bar_bg, std::string(60, ' '));
  put(1, heading_column(s.heading), s.heading_colour, stage_.display.bar_bg, s.heading);
}

void Designer::line_indicator(char c) {
  bar_text(1, stage_.display.mono ? 4 : 5, std::string(1, c));
}

// The hint is stored before drawing so that the editor's callback can repeat it. With a two-digit
// memory figure the colour blocks stand in columns 58 and 59. The scanning and analyzing texts are
// both 19 characters wide, so their open bracket falls in column 78 and the line label follows in
// 79.
void Designer::status_line(Hint hint) {
  hint_ = hint;
  screen_.locate(21, 1);
  stage_.clear_to_bottom();
  put(21, 1, 10, 0,
      "Vardellion Rev 1.2 (A).  Free Memory: " + std::to_string(stage_.console.free_kb()) +
          "K.   Text Color: ");
  screen_.color(def_.text_colour, 0);
  screen_.print(std::string(2, kFullBlock));
  screen_.color(14, 0);
  switch (hint) {
    case Hint::kNone:
      break;
    case Hint::kHeading:
      screen_.print("    '<' For Heading.");
      break;
    case Hint::kScanning:
      screen_.print("         Scanning [");
      break;
    case Hint::kAnalyzing:
      screen_.print("        Analyzing [");
      break;
  }
}

// Both legends write exactly columns 1 to 79, the blanks here included, so either one fully
// replaces the other without clearing row 25 first.
void Designer::short_legend() {
  put(25, 1, 14, 0, std::string(21, ' ') + "** ");
  put(25, 25, 12, 0, "F1=Text Color, ");
  put(25, 40, stage_.display.frame, 0, "F2=Border Color");
  put(25, 55, 14, 0, " **" + std::string(22, ' '));
}

void Designer::full_legend() {
  put(25, 1, 14, 0, "** ");
  screen_.color(12);
  screen_.print("F1=Text Color, ");
  screen_.color(stage_.display.frame);
  screen_.print("F2=Border Color, ");
  screen_.color(14);
  screen_.print("F3=Start of Line, ");
  screen_.color(11);
  screen_.print("F4=End of Line, ");
  screen_.color(10);
  screen_.print("F5=Copy");
  screen_.color(14);
  screen_.print(" **");
}

// The callers choose col so that the banner ends in column 58: 37 characters from 22 for Scanning,
// 38 from 21 for Analyzing. That covers the text of the short legend, which runs from column 22 to
// 57.
void Designer::progress_banner(int col, std::string_view word) {
  put(25, col, 14, 0, "*** ");
  screen_.color(stage_.display.frame);
  screen_.print(std::string(word) + " ...");
  screen_.color(12);
  screen_.print(" Do Not Interrupt");
  screen_.color(14);
  screen_.print(" ***");
}

Designer::Next Designer::heading_question() {
  short_legend();
  status_line(Hint::kNone);
  put(22, 1, 14, 0, "{B1.070} Enter Screen Heading (60 Characters Maximum)");
  screen_.locate(23, 1);
  screen_.color(15, 0);
  std::string text = editor_.edit(TemplateEditor::Mode::kPrompt, "", false);
  // A single character is refused as a heading, while an empty answer goes on and keeps the old
  // heading.
  if (text.size() == 1) {
    stage_.beep();
    return Next::kRedraw;
  }
  if (text.size() > kMaxHeading) {
    screen_.locate(22, 1);
    stage_.clear_to_bottom();
    stage_.input_error("( Error: Heading Too Long )", 27);
    stage_.pause();
    return Next::kRedraw;
  }
  TableScreen& s = def_.screen;
  if (!text.empty()) s.heading = text;
  // Blanks columns 7 to 70. A heading of 60 characters starts in column 10 and ends in 69, so the
  // old one vanishes whatever its length, and [Mb/T] from column 74 is untouched.
  put(1, 7, def_.text_colour, stage_.display.bar_bg, std::string(64, ' '));
  put(1, heading_column(s.heading), def_.text_colour, stage_.display.bar_bg, s.heading);
  s.heading_colour = def_.text_colour;
  return Next::kLineNumber;
}

Designer::Next Designer::line_number_question() {
  line_indicator('?');
  short_legend();
  status_line(Hint::kHeading);
  put(22, 1, 14, 0, "{B1.080} Enter Line Number or Letter ['P'=Proceed,'R'=Restart] -");
  std::string answer = editor_.edit(TemplateEditor::Mode::kPrompt, "", true);
  if (answer.size() != 1) {
    stage_.beep();
    return Next::kLineNumber;
  }
  const char a = answer[0];
  if (a == 'P') return proceed();
  if (a == '<') return Next::kHeading;
  if (a == 'R') return Next::kRestart;
  if (int line = line_of_label(a)) {
    edit_line(line);
  } else {
    stage_.beep();
  }
  return Next::kLineNumber;
}

// The text and its colour go into the model before the parse, because parse_shown() reads both
// from there. A refused text therefore stays stored and becomes the template of the next round.
void Designer::edit_line(int line) {
  TableScreen& s = def_.screen;
  std::string& stored = s.line_text[line - 1];
  do {
    line_indicator(line_label(line));
    full_legend();
    screen_.locate(line + 1, 2);
    std::string text = editor_.edit(TemplateEditor::Mode::kLine, stored, false);
    // Wipes columns 2 to 79 between the two labels, so a shorter text leaves no tail of the old
    // one.
    put(line + 1, 2, def_.text_colour, 0, std::string(78, ' '));
    put(line + 1, 2, def_.text_colour, 0, text);
    stored = text;
    editor_.copy_buffer = text;
    s.line_colour[line - 1] = def_.text_colour;
  } while (!parse_shown(line));
}

bool Designer::parse_shown(int line) {
  put(21, 62, 14, 0, "        Parsing [" + label_of(line) + "]");
  std::optional<LineError> error = parse_line(def_.screen.line_text[line - 1]);
  if (!error) return true;
  stage_.input_error(line_error_text(error->kind), 26);
  // Adding 16 to the line's colour makes the offending character blink in place.
  put(line + 1, error->column, def_.screen.line_colour[line - 1] + 16, 0,
      std::string(1, error->mark));
  return false;
}

// Lines are parsed silently first, and parse_shown() runs just for a refused one. After that line
// is mended the user is asked again, so a second refused line turns up on the next P. A scan error
// leaves the fields as they were.
Designer::Next Designer::proceed() {
  const TableScreen& s = def_.screen;
  // A line loaded from a table screen file has not been through the parse
  // yet: the first one it refuses is edited like any refused line.
  for (int line = 1; line <= kScreenLines; ++line) {
    if (parse_line(s.line_text[line - 1]) && !parse_shown(line)) {
      edit_line(line);
      return Next::kLineNumber;
    }
  }
  auto progress = [this](int line) { put(21, 79, 14, 0, label_of(line) + "]"); };
  status_line(Hint::kScanning);
  progress_banner(22, "Scanning");
  if (std::optional<ScanError> error = scan_screen(s.line_text, progress)) {
    ScanMessage m = scan_error_text(*error);
    stage_.input_error(m.text, m.column);
    stage_.pause();
    return Next::kLineNumber;
  }
  status_line(Hint::kAnalyzing);
  progress_banner(21, "Analyzing");
  def_.fields = analyse_screen(s.line_text, s.line_colour, progress);
  return Next::kOptions;
}

}  // namespace gt
