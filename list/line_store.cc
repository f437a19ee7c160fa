#include "list/line_store.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/basic_error.h"

namespace gt {

namespace {
bool digit(std::string_view s, std::size_t i) {
  return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}
std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (digit(s, i)) ++i;
  return i;
}
}  // namespace

float line_key(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t whole_end = skip_digits(text, i);
  bool has_digits = whole_end > i;
  i = whole_end;
  if (i < text.size() && text[i] == '.') {
    std::size_t fraction_end = skip_digits(text, i + 1);
    has_digits = has_digits || fraction_end > i + 1;
    i = fraction_end;
  }
  if (!has_digits) return 0;
  std::string number(text.substr(start, i - start));
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (digit(text, e))
      number += "E" + std::string(text.substr(i + 1, skip_digits(text, e) - i - 1));
  }
  float key = std::strtof(number.c_str(), nullptr);
  if (!std::isfinite(key)) throw BasicError(err::kOverflow);
  return key;
}

LineStore::LineStore() {
  texts_.reserve(kLineStoreCapacity);
  keys_.reserve(kLineStoreCapacity);
  order_.reserve(kLineStoreCapacity);
}

int LineStore::add(std::string text) {
  if (size() == kLineStoreCapacity) throw BasicError(kStoreFullError);
  if (text.size() > kMaxLineLength) throw BasicError(kLineTooLongError);
  keys_.push_back(line_key(text));
  texts_.push_back(std::move(text));
  order_.push_back(static_cast<std::int16_t>(size()));
  return size();
}

}  // namespace gt
