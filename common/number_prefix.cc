/*
 * Scans a number by index, one part at a time, without converting anything until its extent is
 * known. The accepted characters are then copied and handed to strtod, so the end index comes from
 * the scan and not from strtod.
 */
#include "common/number_prefix.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace gt {
namespace {

bool digit_at(std::string_view s, std::size_t i) {
  return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (digit_at(s, i)) ++i;
  return i;
}

bool sign_at(std::string_view s, std::size_t i) {
  return i < s.size() && (s[i] == '+' || s[i] == '-');
}

}  // namespace

NumberPrefix number_prefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (sign_at(text, i)) ++i;
  std::size_t whole_end = skip_digits(text, i);
  // Digits on either side of the point will do: "1." and ".5" both count.
  bool digits = whole_end > i;
  i = whole_end;
  if (i < text.size() && text[i] == '.') {
    std::size_t fraction_end = skip_digits(text, i + 1);
    digits = digits || fraction_end > i + 1;
    i = fraction_end;
  }
  if (!digits) return {};
  std::string number(text.substr(start, i - start));
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    std::size_t e = i + 1;
    if (sign_at(text, e)) ++e;
    if (digit_at(text, e)) {
      std::size_t exponent_end = skip_digits(text, e);
      // strtod knows no D exponent, so the letter is always written as E: "25D-1" becomes "25E-1",
      // 2.5.
      number += 'E';
      number += text.substr(i + 1, exponent_end - i - 1);
      i = exponent_end;
    }
  }
  return {std::strtod(number.c_str(), nullptr), i};
}

}  // namespace gt
