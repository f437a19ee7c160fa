/*
 * Derives file names, widths and key properties from a table's definition, without keeping state.
 * max_rows() decides the row limit, and key_kind() picks the numeric key array from it.
 */
#include "common/table_facts.h"

#include <algorithm>
#include <cmath>

namespace gt {

char code_digit(char type_char) {
  std::size_t at = kTypeChars.find(type_char);
  // The 0 here is the null character, not the digit "0".
  return at == std::string_view::npos ? 0 : static_cast<char>('1' + at);
}

std::string program_file(const std::string& name) { return name + ".BAS"; }
std::string sort_program_file(const std::string& name) { return name + "-S.BAS"; }
std::string table_params_file(const std::string& name) { return name + ".TPM"; }
std::string data_file(const std::string& name) { return name + ".DAT"; }
std::string key_index_file(const std::string& name) { return name + ".KEY"; }
std::string pointer_file(const std::string& name) { return name + ".PNT"; }
std::string config_file(const std::string& name) { return name + ".CFG"; }

KeyClass classify_key(std::string_view key_image, bool large_model) {
  KeyClass k;
  k.width = static_cast<int>(key_image.size());
  bool text = key_image.find_first_of("XA") != std::string_view::npos;
  // A key wider than 12 is text even when its image holds only digits.
  k.type = k.width > 12 || text ? 1 : 0;
  if (large_model) {
    k.max_records = kLargeModelRows;
  } else if (k.type == 0) {
    k.max_records = k.width < 5 ? 7000 : k.width < 8 ? 5000 : 3500;
  } else {
    // 200 / width rounded, an exact half upwards (width 16 gives 1300).
    int hundreds = static_cast<int>(std::floor(200.0 / k.width + 0.5));
    // Width 3 gives 67 hundreds, which the cap brings down to 2000.
    k.max_records = std::min(100 * hundreds, 2000);
  }
  return k;
}

int heading_column(const std::string& heading) {
  // 81 instead of 80 rounds the half up: length 5 gives 76 / 2 = 38.
  return (81 - static_cast<int>(heading.size())) / 2;
}

int record_width(const std::vector<Field>& fields) {
  int width = 0;
  for (const Field& f : fields) width += static_cast<int>(f.image.size());
  return width;
}

int data_width(const TableVars& t) {
  // front() needs at least one field; field 1 is the key and is not counted.
  return record_width(t.fields) - static_cast<int>(t.fields.front().image.size());
}

int max_rows(const TableVars& t) { return t.large_model ? kLargeModelRows : t.max_records; }

KeyKind key_kind(const TableVars& t) {
  if (t.key_type != 0) return {"K$", "KY$", false, "F$"};
  int r = max_rows(t);
  // The Large model is tested here because its 9500 rows would otherwise fall to "K%"; exactly
  // 5000 rows reaches the last line.
  if (r < 5000 || t.large_model) return {"K#", "KY#", true, "F#"};
  if (r > 5000) return {"K%", "KY%", true, "F0%"};
  return {"K", "KY", true, "F"};
}

}  // namespace gt
