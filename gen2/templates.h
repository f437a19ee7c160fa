// The templates of gen2/templates, embedded at build time:
// templates().emit(out, "file.bas", values) appends a template's lines.
// Blocks of lines numbered from a start take their numbers as @l@, @l10@,
// @l20@ ... from line_offsets().
#pragma once

#include <string>

#include "common/basic_template.h"

namespace gt::gen2 {

const TemplateLibrary& templates();

/// The values @<prefix>@, @<prefix>10@ .. @<prefix><last>@ of a block of
/// lines starting at `l`.
inline Values line_offsets(const std::string& prefix, int l, int last) {
  Values v;
  v[prefix] = std::to_string(l);
  for (int k = 10; k <= last; k += 10) v[prefix + std::to_string(k)] = std::to_string(l + k);
  return v;
}

}  // namespace gt::gen2
