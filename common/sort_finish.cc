/*
 * Renders the shared BASIC template, filling in the pointer file's variable and the entry length
 * as decimal text.
 */
#include "common/sort_finish.h"

#include "common/basic_template.h"

namespace gt {

namespace common {
const TemplateLibrary& templates();
}  // namespace common

std::vector<std::string> sort_finish_lines(const std::string& pointers, int entry_bytes) {
  return common::templates()
      .get("sort_finish.bas")
      .render({{"pointers", pointers}, {"entry", std::to_string(entry_bytes)}});
}

}  // namespace gt
