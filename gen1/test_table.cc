/*
 * Builds in-memory table models for tests: wide_table makes up field specs and hands them to
 * make_table, which classifies the key from the first image, sets the record limit and lays out
 * the screen. The field list must not be empty, because the first field is read unconditionally.
 */
#include "gen1/test_table.h"

#include <cmath>

namespace gt::gen1 {

TableVars make_table(const std::vector<FieldSpec>& fields, bool large) {
  TableVars t;
  t.name = t.data_name = "STOCK";
  const std::string& key = fields[0].image;
  t.key_width = static_cast<int>(key.size());
  t.key_type = key.size() > 12 || key.find_first_of("AX") != std::string::npos ? 1 : 0;
  t.large_model = large ? -1 : 0;
  if (large) {
    t.max_records = 9500;
  } else if (t.key_type == 0) {
    t.max_records = t.key_width < 5 ? 7000 : t.key_width < 8 ? 5000 : 3500;
  } else {
    // A 30-wide text key gives lround(6.67) = 7, so 700 records; the result stays within 300 to
    // 2000.
    t.max_records = std::min(2000, 100 * static_cast<int>(std::lround(200.0 / t.key_width)));
    t.max_records = std::max(t.max_records, 300);
  }
  t.heading = "STOCK TABLE";
  t.heading_colour = 14;
  t.heading_column = 35;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const char marker = i == 0 ? '>' : '?';
    t.line_colour[i] = 14;
    std::string text = fields[i].label + " " + marker + fields[i].image;
    // An overlong line drops its label: "F2 ?" plus 76 characters is 80, while the marker and
    // image alone are 77.
    t.line_text[i] = text.size() <= 77 ? text : marker + fields[i].image;
    t.fields.push_back({14, fields[i].label, fields[i].image});
    t.record_width += static_cast<double>(fields[i].image.size());
  }
  return t;
}

TableVars wide_table(int count, int width, bool numeric_key) {
  std::vector<FieldSpec> fields;
  fields.push_back({"KEY", numeric_key ? "######" : std::string(width, 'X')});
  for (int f = 2; f <= count; ++f)
    fields.push_back({"F" + std::to_string(f), std::string(width, 'X')});
  return make_table(fields);
}

}  // namespace gt::gen1
