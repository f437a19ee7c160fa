// A table's rows as CSV (RFC 4180): a header of the field labels, then one
// line a row, each value with its padding removed and its code page 437
// bytes as UTF-8, numbers as the text stored.
#pragma once

#include <string>
#include <vector>

#include "table/table_view.h"

namespace gt::table {

struct ExportResult {
  std::string csv;
  /// One line for each row that could not be taken out (its data record is
  /// not on file); the other rows are in `csv`.
  std::vector<std::string> left_out;
};

/// Every live row in key order; with `all`, every entry in use in index
/// order with a last column "Status": sorted, unsorted or deleted.  The view's
/// counters must be readable.
ExportResult export_csv(const TableView& table, bool all);

}  // namespace gt::table
