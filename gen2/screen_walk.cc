/*
 * Cuts the table's screen lines into text runs and fields, and derives field types, empty defaults
 * and the row length from the result. walk_screen() builds each field's mask and code side by
 * side, and width(), type() and row_length() later depend on those strings. Field numbers and row
 * starts run on across lines.
 */
#include "gen2/screen_walk.h"

#include "common/table_facts.h"

namespace gt::gen2 {

namespace {

bool not_image(char c) { return c == ' ' || c == '?' || c == '>' || c == '='; }

}  // namespace

int ScreenElement::type() const {
  return code.find_first_of("12") != std::string::npos ? width() : 0;
}

// Keeps one zero before the point: "000500*" becomes "000.00" and then "0.00", while "500*" gives
// ".00".
std::string zero_text(const std::string& code) {
  std::string zeros;
  for (char d : code) {
    if (d == '5') {
      zeros += '.';
    } else if (d != '*') {
      zeros += '0';
    }
  }
  const std::size_t point = zeros.find('.');
  if (point == std::string::npos) return "0";
  if (point == 0) return zeros;
  return zeros.substr(point - 1);
}

int row_length(const std::vector<ScreenElement>& elements) {
  int sum = 0;
  for (const ScreenElement& e : elements) sum += e.is_field ? e.width() : 0;
  return sum;
}

std::vector<ScreenElement> walk_screen(const TableVars& t) {
  std::vector<ScreenElement> out;
  const int field_count = static_cast<int>(t.fields.size());
  int fields = 0;
  int row_start = 0;
  for (int i = 0; i < kScreenLines; ++i) {
    const std::string& line = t.line_text[i];
    std::size_t s = 0;
    while (s < line.size()) {
      const std::size_t p = line.find_first_not_of(' ', s);
      if (p == std::string::npos) break;
      ScreenElement e;
      e.row = i + 2;
      e.column = static_cast<int>(p) + 1;
      e.colour = t.line_colour[i];
      const std::size_t m = line.find_first_of("?>", p);
      // Without a marker, the rest of the line is one run, trailing blanks included.
      if (m == std::string::npos) {
        e.text = line.substr(p);
        out.push_back(e);
        break;
      }
      e.is_field = true;
      e.text = line.substr(p, m - p + 1);
      e.input_column = static_cast<int>(m) + 2;
      std::size_t end = m;
      bool point = false;
      // Starts on the marker itself, which not_image() skips; only a blank or the line's end
      // closes the image.
      for (; end < line.size() && line[end] != ' '; ++end) {
        const char c = line[end];
        if (not_image(c)) continue;
        e.mask += c == '.' ? '.' : '_';
        e.code += code_digit(c) ? code_digit(c) : '0';
        point = point || c == '.';
      }
      // Added after the loop, so the code is one longer than the mask; widths therefore come from
      // the mask.
      if (point) e.code += '*';
      e.number = ++fields;
      e.start = row_start;
      e.image_length =
          fields <= field_count ? static_cast<int>(t.fields[fields - 1].image.size()) : e.width();
      row_start += e.width();
      out.push_back(e);
      // Leaves this line only. Later lines are still walked, and a field found there gets its own
      // width as image length.
      if (fields == field_count) break;
      s = end;
    }
  }
  return out;
}

}  // namespace gt::gen2
