// The templates of gen1/templates, embedded at build time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/basic_template.h"

namespace gt::gen1 {

const TemplateLibrary& templates();

inline const Template& bas_template(std::string_view file) { return templates().get(file); }
inline void emit(std::vector<std::string>& out, std::string_view file, const Values& values = {}) {
  templates().emit(out, file, values);
}

}  // namespace gt::gen1
