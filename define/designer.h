// The screen designer: the table screen drawn as it will look (rows 1-20),
// the status line (row 21), questions on rows 22-24 and the function-key
// legend (row 25); the heading question {B1.070}, the line-number question
// {B1.080} and the editing of a screen line, each line parsed at once.
//
// What stays true: a line the parse refuses keeps the user on that line
// until it is accepted, and on P every line, including lines loaded from a
// table screen file, has passed the parse before the screen is scanned, so
// the field list is only ever built from valid lines.
#pragma once

#include <string>
#include <string_view>

#include "common/stage.h"
#include "define/definition.h"
#include "define/template_editor.h"

namespace gt {

class Designer {
 public:
  /// What the status line shows after the text colour.
  enum class Hint { kNone, kHeading, kScanning, kAnalyzing };
  /// Where a question leads.
  enum class Next { kRedraw, kHeading, kLineNumber, kOptions, kRestart };

  Designer(Stage& stage, Definition& definition);

  /// COLOR 15,0 with the border colour, clear the screen, and rows 1-20:
  /// the title bar, the lines with their labels, the ruler and the heading.
  void draw();
  /// {B1.070}: kRedraw when the answer is refused, else kLineNumber.
  Next heading_question();
  /// {B1.080} and what its answer leads to: a line edited (kLineNumber
  /// again), the heading (kHeading), a restart, or on P the scan and the
  /// analysis (kOptions when they succeed, the fields then in the model).
  Next line_number_question();

  /// Clears rows 21-24 and writes the status line with `hint`.
  void status_line(Hint hint);

  TemplateEditor& editor() { return editor_; }

 private:
  void show_heading();
  void line_indicator(char c);
  void short_legend();
  void full_legend();
  void progress_banner(int col, std::string_view word);
  void edit_line(int line);
  bool parse_shown(int line);
  Next proceed();
  /// LOCATE row, col : COLOR fg, bg : PRINT text;
  void put(int row, int col, int fg, int bg, std::string_view text);
  void bar_text(int row, int col, std::string_view text) {
    put(row, col, 15, stage_.display.bar_bg, text);
  }

  Stage& stage_;
  Screen& screen_;
  Definition& def_;
  TemplateEditor editor_;
  Hint hint_ = Hint::kNone;
};

/// The line 1-18 a label "1"-"9", "A"-"I" names; 0 for any other character.
int line_of_label(char label);

}  // namespace gt
