// A table's rows as CSV (RFC 4180): a header of the field labels, then one
// line a row, each value with its padding removed and its code page 437
// bytes as UTF-8, numbers as the text stored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "table/table_view.h"

namespace gt::table {

/// Takes the output piece by piece.
using Sink = std::function<void(std::string_view)>;

/// Writes every live row in key order to `out`; with `all`, every entry in
/// use in index order with a last column "Status": sorted, unsorted or
/// deleted.  The view's counters must be readable.  Returns one line for each
/// row that could not be taken out (its data record is not on file).
std::vector<std::string> export_csv(const TableView& table, bool all, const Sink& out);

}  // namespace gt::table
