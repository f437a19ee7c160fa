/*
 * Derives the key type, row limit and record length from the parsed table. key_kind() rests on
 * max_rows() and check_generable() on key_kind(), so moving a row limit also moves the digit
 * limits.
 */
#include "gen1/pass1_input.h"

#include "platform/basic_error.h"

namespace gt::gen1 {

int max_rows(const TableVars& t) { return t.large_model ? 9500 : t.max_records; }

KeyKind key_kind(const TableVars& t) {
  if (t.key_type != 0) return {"K$", "KY$", false};
  int r = max_rows(t);
  // For a numeric key 4999 rows give K#, 5001 give K%, and exactly 5000 passes both tests and
  // gives K.
  if (r < 5000 || t.large_model) return {"K#", "KY#", true};
  if (r > 5000) return {"K%", "KY%", true};
  return {"K", "KY", true};
}

int data_width(const TableVars& t) {
  int width = 0;
  // Starts at 1 because field 0 is the key, which the data record does not hold.
  for (std::size_t f = 1; f < t.fields.size(); ++f)
    width += static_cast<int>(t.fields[f].image.size());
  return width;
}

void check_generable(const TableVars& t) {
  if (t.key_type != 0) return;
  const std::string& image = t.fields[0].image;
  if (image.find_first_of("AX") != std::string::npos) throw BasicError(err::kIllegalFunctionCall);
  const std::string array = key_kind(t).array;
  std::size_t digits = image.size();
  std::size_t exact = array == "K%" ? 4 : array == "K" ? 7 : 16;  // digits held exactly
  if (digits > exact) {
    throw BasicError(err::kIllegalFunctionCall);
  }
}

}  // namespace gt::gen1
