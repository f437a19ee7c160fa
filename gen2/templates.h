// The templates of gen2/templates, embedded at build time:
// templates().emit(out, "file.bas", values) appends a template's lines.
#pragma once

#include "common/basic_template.h"

namespace gt::gen2 {

const TemplateLibrary& templates();

}  // namespace gt::gen2
