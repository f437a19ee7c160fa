// The rows of a table as its files hold them: the counters, the key entries
// in use, the data records, and the order of keys.
//
// A view never assumes the files are sound: the entries it offers are those
// the pointer file counts and the key index holds whole, and a data record
// is there only when the data file holds it whole.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/table_files.h"
#include "table/table_load.h"

namespace gt::table {

/// One key entry in use, with its key's value for a numeric key.
struct Entry {
  int number = 0;  // from 1
  KeyEntry key;
  std::optional<double> value;  // numeric keys only; nullopt when not a number
};

class TableView {
 public:
  /// The view keeps references into `files`, which must outlive it.
  explicit TableView(const TableFiles& files);

  const TableFiles& files() const { return files_; }
  const TableParams& params() const { return files_.params; }
  const PointerRecord& counters() const { return counters_; }
  /// The counters MS% NU% T5% D0% all read as numbers.
  bool counters_readable() const;

  /// Whole key entries and data records on file.
  int index_entries() const { return index_entries_; }
  int data_records() const { return data_records_; }
  /// Entries 1 to NU% that the index holds, in index order.
  const std::vector<Entry>& entries() const { return entries_; }
  /// Entries before this one form the sorted part (NU% - T5%, at least 0).
  int sorted_part() const;

  /// Data record r, or nullopt when the data file does not hold it.
  std::optional<std::string_view> record(std::optional<int> r) const;
  /// Field f (2 to n) of a data record.
  std::string_view field(std::string_view record, int f) const;

  /// Key order: character order of the key text, or numeric value.
  bool key_less(const Entry& a, const Entry& b) const;
  bool same_key(const Entry& a, const Entry& b) const;
  /// `entries` in key order; equal keys keep their index order.
  std::vector<const Entry*> in_key_order(std::vector<const Entry*> entries) const;

 private:
  const TableFiles& files_;
  PointerRecord counters_;
  bool text_key_;
  int entry_length_, index_entries_, data_records_;
  std::vector<Entry> entries_;
};

}  // namespace gt::table
