// The hand-off contents built from the table definition.
#include "define/definition.h"

#include "common/table_facts.h"

namespace gt {

TableScreen saved_screen(const Definition& d) {
  TableScreen s = d.screen;
  s.name = d.options.name;
  return s;
}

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

}  // namespace gt
