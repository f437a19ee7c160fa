// The soundness check of a table: every way its files break the rules the
// generated programs keep (counters, key order, pointers, deletion marks,
// record lengths, numeric texts), one finding each.
#pragma once

#include <string>
#include <vector>

#include "table/table_view.h"

namespace gt::table {

/// What is wrong, named by its kind ("index-truncated", "out-of-order", ...)
/// and told in words that point at the entry, record or counter.
struct Finding {
  std::string kind;
  std::string text;
};

/// Everything the table's files break, in file order; empty when sound.
std::vector<Finding> check_table(const TableView& table);

/// "kind: text", the line a finding is reported as.
std::string finding_line(const Finding& f);

}  // namespace gt::table
