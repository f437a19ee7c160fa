// The relational search code of the generated program: the condition
// parser 1630-1790, the input entry 1800, the comparisons from 1810, the
// relational input screen from 25000, the search choice 28000-28020 and
// the relational scan 750-990, written only with relational searching.
//
// The date variant (date-search flag) reads date values in the parser and
// brings row values into year-month-day order before a date comparison,
// in the American or European order of the European-date flag.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"

namespace gt::gen2 {

struct RelationalCode {
  std::vector<std::string> lines;  // in the order written
  /// The numbers drawn with the line counter: the comparison tests.
  std::vector<int> drawn;
};

/// The lines of the "Relational Searches." section of table `t`.
RelationalCode relational_search(const TableVars& t);

}  // namespace gt::gen2
