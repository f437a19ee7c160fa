// The table being defined: what the user designed, what the analysis found,
// the generation options, the key's class and the print parameters, with the
// hand-off files built from them.
//
// One Definition lives for the whole stage.  `screen` holds the lines, the
// heading and their colours; its `name` is the table program name read from
// a saved table screen (the default at {B1.090}, empty for a new table).
// `screen.border_colour` is the border shown on the screen right now.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/handoff.h"
#include "define/field_analysis.h"

namespace gt {

/// The generation options ({B1.090} to {B1.150}).
struct Options {
  std::string name;       // table program name, 1-6 DOS file name characters
  std::string data_name;  // the data-file name: the same text
  int list_flag = 0;      // 1: list the generated program afterwards
  int devices_flag = 0;   // 1: data also goes to other devices
  int relational = 0;     // -1: relational searching
  int date_search = 0;    // -1: relational date searching
  int european = 0;       // -1: European dates
  int large_model = 0;    // -1: Large model
};

struct Definition {
  TableScreen screen;
  std::vector<Field> fields;
  Options options;
  KeyClass key;
  DriverTable driver;  // print parameters and the development drive
  int text_colour = 15;
};

/// The designer's checks of every line and of the whole screen, then the
/// field analysis and the key's class, as the stage runs them before the
/// options are asked: `fields` and `key` are set from `screen` and the
/// Large-model option.  The error text when the designer would refuse the
/// screen.
std::optional<std::string> analyse_definition(Definition& d);

/// The table screen file's content: the screen under the chosen name.
TableScreen saved_screen(const Definition& d);
/// TB-VAR.TRN's content (full form).
TableVars table_vars(const Definition& d);
/// The hand-off files as the stage writes them, (DOS name, bytes):
/// DRIVER.TBL, the table screen file and TB-VAR.TRN.
std::vector<std::pair<std::string, std::string>> handoff_files(const Definition& d);

}  // namespace gt
