// The hand-off contents built from the table definition.
#include "define/definition.h"

#include "common/table_facts.h"

namespace gt {

// Stops at the first refusal and leaves fields and key as they were, so after an error they may
// still describe an earlier screen. The order runs from single lines to the whole screen to the
// analysis.
std::optional<std::string> analyse_definition(Definition& d) {
  for (int line = 1; line <= kScreenLines; ++line) {
    // The message counts lines from 1, the array from 0.
    if (auto error = parse_line(d.screen.line_text[line - 1])) {
      return "line " + std::to_string(line) + ": " + std::string(line_error_text(error->kind));
    }
  }
  if (auto error = scan_screen(d.screen.line_text))
    return std::string(scan_error_text(*error).text);
  d.fields = analyse_screen(d.screen.line_text, d.screen.line_colour);
  // The first field is the key, and at least one field must exist. The option is read at this
  // moment: a later change of large_model reaches the key's record limit after another call.
  d.key = classify_key(d.fields.front().image, d.options.large_model != 0);
  return std::nullopt;
}

TableScreen saved_screen(const Definition& d) {
  // Works on a copy, so d.screen keeps the name it was loaded with.
  TableScreen s = d.screen;
  s.name = d.options.name;
  return s;
}

// Takes the key's class and the fields as analyse_definition left them, so that must have
// succeeded first. Record width and heading column are worked out anew on each call.
TableVars table_vars(const Definition& d) {
  TableVars v;
  v.name = d.options.name;
  v.key_width = d.key.width;
  v.key_type = d.key.type;
  v.record_width = record_width(d.fields);
  v.heading_colour = d.screen.heading_colour;
  v.heading = d.screen.heading;
  v.border_colour = d.screen.border_colour;
  v.data_name = d.options.data_name;
  v.list_flag = d.options.list_flag;
  v.max_records = d.key.max_records;
  v.devices_flag = d.options.devices_flag;
  v.relational = d.options.relational;
  v.large_model = d.options.large_model;
  v.date_search = d.options.date_search;
  v.european = d.options.european;
  v.line_colour = d.screen.line_colour;
  v.line_text = d.screen.line_text;
  v.heading_column = heading_column(d.screen.heading);
  v.fields = d.fields;
  return v;
}

std::vector<std::pair<std::string, std::string>> handoff_files(const Definition& d) {
  const std::string& drive = d.driver.drive;
  // Builds names and bytes without writing anything. The last two names are formed with the driver
  // table's drive, while the first is a fixed name.
  return {{kDriverFile, format_driver_table(d.driver)},
          {table_screen_file(drive, d.options.name), format_table_screen(saved_screen(d))},
          {tb_var_file(drive), format_table_vars(table_vars(d))}};
}

}  // namespace gt
