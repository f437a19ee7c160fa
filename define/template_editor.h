// The designer's entry editor, in the manner of the DOS command-line
// template: the old text is the template, and keys copy from it, overtype it
// or insert into it.
//
// Prompt mode serves the heading and the line-number answer (no colour echo,
// the editing keys beep); line mode edits a screen line in place from column
// 2, with the text colour as the drawing colour, upper-case mode switched on
// by "=", ">" or "?" and off by a blank or a control key, and repeat counts
// expanded on Return.  In both modes F1 steps the text colour and F2 the
// border colour.  What stays true: an entry never holds a comma or a colon,
// never reaches beyond column 78, and a line never exceeds 77 characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/stage.h"
#include "define/definition.h"

namespace gt {

/// The last column an entry may reach.
inline constexpr int kLastEntryColumn = 78;
/// The longest screen line.
inline constexpr int kMaxLineText = 77;

/// A line with its repeat counts written out: "#*6" is six "#", "AAA*10"
/// twelve "A"; a count has one or two digits, above 77 it is 77 (a beep), and
/// a result beyond 77 characters is cut there (a beep).
struct Expansion {
  std::string text;
  int beeps = 0;
  bool operator==(const Expansion&) const = default;
};
Expansion expand_repeat_counts(std::string_view text);

/// KEY 1-5: each of F1-F5 delivers the one code the editor acts on: F1 Esc
/// (next text colour), F2 25 (next border colour), F3 24 (start of line), F4
/// 127 (end of line), F5 a double quote (copy the last line entered).
void assign_soft_keys(Console& console);

class TemplateEditor {
 public:
  enum class Mode { kPrompt, kLine };

  /// `rebuild_status` redraws the status line, so that F1 shows the new text
  /// colour there.
  TemplateEditor(Stage& stage, Definition& definition, std::function<void()> rebuild_status);

  /// Edits an entry from the cursor position and returns the finished text
  /// (trailing blanks removed; in line mode with repeat counts expanded).
  std::string edit(Mode mode, std::string template_text, bool upper_case);

  /// The text of the last screen line entered, for F5.
  std::string copy_buffer;

 private:
  bool type(int code, char c);
  bool copy_template_char(int code);
  void extended_key(int scan);
  void backspace(bool erase);
  void start_of_line();
  void end_of_line();
  void remove_left();
  void copy_last_line();
  std::string finish();
  void cursor_to(int col) { screen_.locate(row_, col); }
  int length(const std::string& s) const { return static_cast<int>(s.size()); }
  std::string template_from(int index) const;

  Stage& stage_;
  Screen& screen_;
  Definition& def_;
  std::function<void()> rebuild_status_;

  std::string entry_;
  std::string template_;
  int index_ = 0;
  int row_ = 0;
  int start_col_ = 0;
  bool insert_ = false;
  bool upper_ = false;
  bool line_ = false;
  bool del_flag_ = false;
};

}  // namespace gt
