/*
 * Writes the field elements as text records, skipping text runs, and ends with a trailer that lets
 * the field count and row length follow from the same elements.
 */
#include "gen2/table_params.h"

#include "common/text_values.h"

namespace gt::gen2 {

std::string compressed_prompt(const std::string& prompt) {
  if (prompt.size() < 2) return prompt;
  const char marker = prompt.back();
  std::string body = prompt.substr(0, prompt.size() - 1);
  // Trims before blanks become dashes, so padding leaves none. For an all-blank body npos + 1
  // wraps to 0 and everything is erased.
  body.erase(body.find_last_not_of(' ') + 1);
  for (char& c : body) {
    if (c == ' ') c = '-';
  }
  return body + marker;
}

std::string table_params(const std::vector<ScreenElement>& elements) {
  TextWriter w;
  int fields = 0;
  for (const ScreenElement& e : elements) {
    if (!e.is_field) continue;
    ++fields;
    w.line(compressed_prompt(e.text)).line(e.code);
    w.number(e.colour).comma().number(e.start).comma().number(e.width()).end_line();
  }
  w.line("*").number_line(0);
  w.number(fields).comma().number(row_length(elements)).end_line();
  return w.bytes();
}

}  // namespace gt::gen2
