// The template editor and the repeat-count expansion.  Every refused key
// beeps and leaves the entry, the template and the screen as they were.
#include "define/template_editor.h"

#include "platform/keys.h"

namespace gt {

namespace {

// These are compared as plain key codes, so a typed double quote (34) is taken for F5 and cannot
// be entered as text.
constexpr int kF2Code = 25;  // the soft keys' codes
constexpr int kF3Code = 24;
constexpr int kF4Code = 127;
constexpr int kF5Code = 34;
constexpr int kTabCopies = 8;

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Starts at position 1 because a count repeats the character before it. For "AAA*10" the loop
// copies "AAA", reads 10, appends nine more and skips the digits, which gives twelve. Empty text
// gives an empty result.
Expansion expand_repeat_counts(std::string_view text) {
  Expansion out;
  out.text = std::string(text.substr(0, 1));
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    // A first digit of 0 is no count, so "AB*0" stays as typed.
    bool counted = c == '*' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    if (!counted) {
      out.text += c;
      continue;
    }
    int count = text[i + 1] - '0';
    std::size_t digits = 1;
    if (i + 2 < text.size() && digit(text[i + 2])) {
      count = count * 10 + (text[i + 2] - '0');
      digits = 2;
    }
    if (count > kMaxLineText) {
      count = kMaxLineText;
      ++out.beeps;
    }
    out.text.append(static_cast<std::size_t>(count - 1), text[i - 1]);
    i += digits;
    // The rest is measured as typed, before its own counts are expanded. "N ?X*75ABCD" makes 78
    // characters plus 4, so it is cut to 77 and the expansion ends there.
    std::string shown = out.text + std::string(text.substr(i + 1));
    if (shown.size() > static_cast<std::size_t>(kMaxLineText)) {
      ++out.beeps;
      out.text = shown.substr(0, kMaxLineText);
      return out;
    }
  }
  return out;
}

void assign_soft_keys(Console& console) {
  console.set_soft_key(1, "\x1b");
  console.set_soft_key(2, std::string(1, kF2Code));
  console.set_soft_key(3, std::string(1, kF3Code));
  console.set_soft_key(4, std::string(1, kF4Code));
  console.set_soft_key(5, std::string(1, kF5Code));
}

TemplateEditor::TemplateEditor(Stage& stage, Definition& definition,
                               std::function<void()> rebuild_status)
    : stage_(stage),
      screen_(stage.screen),
      def_(definition),
      rebuild_status_(std::move(rebuild_status)) {}

std::string TemplateEditor::template_from(int index) const {
  return index < length(template_) ? template_.substr(static_cast<std::size_t>(index)) : "";
}

// entry_ is the result so far, template_ the text that can still be copied, and index_ the editing
// position. Row and start column come from the cursor, so the caller must place it first.
// copy_buffer is not reset here.
std::string TemplateEditor::edit(Mode mode, std::string template_text, bool upper_case) {
  entry_.clear();
  template_ = std::move(template_text);
  index_ = 0;
  row_ = screen_.row();
  start_col_ = screen_.col();
  insert_ = false;
  del_flag_ = false;
  upper_ = upper_case;
  line_ = mode == Mode::kLine;
  for (;;) {
    screen_.cursor_shape(insert_ ? 4 : 0, stage_.display.cursor_stop);
    screen_.cursor(true);
    // Kept because rebuild_status_ may move the cursor while Esc is handled.
    const int row = screen_.row(), col = screen_.col();
    const std::string k = stage_.console.wait_key();
    const int code = static_cast<unsigned char>(k[0]);
    if (code == key::kEsc) {
      stage_.hide_cursor();
      // After 15 comes 9, so repeated presses stay in the range 9 to 15 once they reach it.
      if (!stage_.display.mono)
        def_.text_colour = def_.text_colour >= 15 ? 9 : def_.text_colour + 1;
      const int fg = screen_.fg(), bg = screen_.bg();
      rebuild_status_();
      screen_.color(fg, bg);
      screen_.locate(row, col);
      // Skips the mode handling below, where Esc, a code below the blank, would switch upper case
      // off.
      continue;
    }
    if (line_) {
      // Set again at each key, so a colour stepped by F1 applies from the next character on.
      screen_.color(def_.text_colour, 0);
      if (code >= '=' && code <= '?') {
        upper_ = true;
      } else if (code <= ' ') {
        // F2 and F3 (25 and 24) fall in this range too; F4 and F5 (127 and 34) do not.
        upper_ = false;
      }
    } else if (code == kF3Code || code == kF5Code || code == kF4Code) {
      stage_.beep();
      continue;
    }
    if (code == kF5Code) {
      copy_last_line();
    } else if (code == kF4Code) {
      end_of_line();
    } else if (code == kF3Code) {
      start_of_line();
    } else if (code == kF2Code) {
      int& border = def_.screen.border_colour;
      border = border >= 15 ? 0 : border + 1;
      screen_.color(-1, -1, border);
    } else if (key::is_extended(k)) {
      if (line_) {
        extended_key(key::scan_of(k));
      } else {
        insert_ = false;
        stage_.beep();
      }
    } else if (code == key::kReturn) {
      return finish();
    } else if (code == key::kTab) {
      if (!line_) {
        stage_.beep();
      } else {
        // Stops at the first refused copy, so a Tab at the right edge beeps once and not eight
        // times.
        for (int n = 0; n < kTabCopies && copy_template_char(key::kTab); ++n) {
        }
      }
    } else if (code == key::kBackspace) {
      backspace(true);
    } else {
      type(code, static_cast<char>(code));
    }
  }
}

void TemplateEditor::extended_key(int scan) {
  // End comes before insert_ is cleared, because end_of_line acts differently in insert mode.
  if (scan == key::kEnd) {
    end_of_line();
    return;
  }
  insert_ = false;
  switch (scan) {
    case key::kLeft:
      backspace(false);
      break;
    case key::kHome:
      start_of_line();
      break;
    case key::kIns:
      insert_ = true;
      break;
    case key::kDel:
      remove_left();
      break;
    default:
      // The scan code stands as the key code, so that the copy is not taken
      // for a control character.
      copy_template_char(scan);
  }
}

bool TemplateEditor::copy_template_char(int code) {
  // After Del the entry holds the whole line, so its tail is cut off before the copied character
  // is added at index_.
  entry_ = entry_.substr(0, static_cast<std::size_t>(index_));
  char c = index_ < length(template_) ? template_[static_cast<std::size_t>(index_)] : ' ';
  return type(code, c);
}

bool TemplateEditor::type(int code, char c) {
  if (!insert_) index_ = length(entry_);
  // Tab passes because template copies use it as their code; c is then the character copied.
  bool control = code < ' ' && code != key::kTab;
  // From column 2, index 76 lands on column 78 and index 77 is refused, which allows 77
  // characters.
  if (code == ',' || code == ':' || control || start_col_ + index_ > kLastEntryColumn) {
    stage_.beep();
    return false;
  }
  if (insert_) {
    // The template's length decides, since its rest moves right: 77 characters leave no room.
    if (length(template_) > kMaxLineText - 1) {
      insert_ = false;
      index_ = length(entry_);
      cursor_to(index_ + 2);
      stage_.beep();
      return false;
    }
    // With "ABCDEF" and index_ 2, x gives "ABxCDEF". Making that the template as well lets the
    // next insertion find "CDEF" at index 3.
    entry_ = entry_.substr(0, static_cast<std::size_t>(index_)) + c + template_from(index_);
    ++index_;
    cursor_to(2);
    screen_.print(entry_);
    cursor_to(index_ + 2);
    template_ = entry_;
    return true;
  }
  // a (97) becomes A (65). Insertions have already returned above and keep their case.
  if (upper_ && static_cast<unsigned char>(c) > 95) c = static_cast<char>(c - 32);
  screen_.print(std::string(1, c));
  entry_ += c;
  ++index_;
  // The template grows only when the entry outruns it; until then its rest stays available to
  // Right and End.
  if (length(template_) < index_) template_ = entry_;
  return true;
}

void TemplateEditor::backspace(bool erase) {
  insert_ = false;
  if (index_ == 0) {
    stage_.beep();
    return;
  }
  --index_;
  cursor_to(start_col_ + index_);
  if (erase) {
    screen_.print(" ");
    cursor_to(start_col_ + index_);
  }
  // The template is left whole, so Right can bring the character back.
  entry_ = entry_.substr(0, static_cast<std::size_t>(index_));
}

void TemplateEditor::start_of_line() {
  cursor_to(2);
  entry_.clear();
  index_ = 0;
  insert_ = false;
}

void TemplateEditor::end_of_line() {
  if (insert_) {
    index_ = length(template_);
    cursor_to(index_ + 2);
    insert_ = false;
    return;
  }
  // After Del the entry already contains the template's rest; appending it again would turn
  // "ABCEF" into "ABCEFEF".
  if (del_flag_) {
    del_flag_ = false;  // the entry already is the whole line
  } else {
    entry_ += template_from(index_);
    template_ = entry_;
  }
  index_ = length(template_);
  cursor_to(index_ + 2);
}

void TemplateEditor::remove_left() {
  if (index_ == 0) {
    stage_.beep();
    return;
  }
  stage_.hide_cursor();
  // With "ABCDEF" and index_ 4 this joins "ABC" and "EF".
  entry_ = entry_.substr(0, static_cast<std::size_t>(index_ - 1)) + template_from(index_);
  --index_;
  cursor_to(2);
  // The extra blank covers the old last character, as the line is now one shorter.
  screen_.print(entry_ + " ");
  cursor_to(index_ + 2);
  template_ = entry_;
  del_flag_ = true;
}

void TemplateEditor::copy_last_line() {
  entry_ = template_ = copy_buffer;
  index_ = length(entry_);
  cursor_to(2);
  // Wipes the old line first, so that a shorter copy leaves no tail of it.
  screen_.print(std::string(kMaxLineText, ' '));
  cursor_to(2);
  screen_.print(entry_);
}

std::string TemplateEditor::finish() {
  stage_.hide_cursor();
  std::string text = entry_;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // A repeat count needs at least three characters, as in "#*6".
  if (!line_ || text.size() < 3) return text;
  Expansion e = expand_repeat_counts(text);
  for (int i = 0; i < e.beeps; ++i) stage_.beep();
  return e.text;
}

}  // namespace gt
