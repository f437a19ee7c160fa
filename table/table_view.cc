/*
 * Decodes the key entries once, at construction, and afterwards cuts records and fields out of the
 * file bytes on demand without copying them. Ordering compares key text or the numeric values
 * stored with the entries. Check counters_readable() before calling sorted_part(), which
 * dereferences the counters.
 */
#include "table/table_view.h"

#include <algorithm>

namespace gt::table {

// Integer division drops a partial last entry or record: 25 bytes of 10-byte entries count as 2.
// entry_length_ must stay declared before index_entries_, which is computed from it.
TableView::TableView(const TableFiles& files)
    : files_(files),
      counters_(parse_pointer_record(files.pointers)),
      text_key_(files.params.text_key()),
      entry_length_(files.params.key_width() + kPointerWidth),
      index_entries_(static_cast<int>(files.index.size() / entry_length_)),
      data_records_(static_cast<int>(files.data.size() / files.params.data_width())) {
  if (!counters_readable()) return;
  // A count of 10 over an index holding 7 whole entries yields 7.
  const int count = std::min(*counters_.in_use, index_entries_);
  entries_.reserve(count);
  for (int e = 1; e <= count; ++e) {
    Entry entry{e, key_entry(files.index, params().key_width(), e), std::nullopt};
    if (!text_key_) entry.value = numeric_key_value(entry.key.key);
    entries_.push_back(entry);
  }
}

bool TableView::counters_readable() const {
  return files_.pointers.size() >= kCountersLength && counters_.max_rows && counters_.in_use &&
         counters_.added && counters_.deleted;
}

int TableView::sorted_part() const { return std::max(0, *counters_.in_use - *counters_.added); }

std::optional<std::string_view> TableView::record(std::optional<int> r) const {
  // Records count from 1: with width 20, record 3 starts at byte 40.
  if (!r || *r < 1 || *r > data_records_) return std::nullopt;
  const std::size_t width = params().data_width();
  return std::string_view(files_.data).substr((*r - 1) * width, width);
}

std::string_view TableView::field(std::string_view record, int f) const {
  const ParamField& p = params().fields[f - 1];
  // Starts are measured from the row's beginning, key included, but data records omit the key:
  // start 6 after a 6-wide key is offset 0.
  return record.substr(p.start - params().key_width(), p.width);
}

bool TableView::key_less(const Entry& a, const Entry& b) const {
  // Keys that are not numbers have no value and sort before every number.
  return text_key_ ? a.key.key < b.key.key : a.value < b.value;
}

bool TableView::same_key(const Entry& a, const Entry& b) const {
  return text_key_ ? a.key.key == b.key.key : a.value == b.value;
}

std::vector<const Entry*> TableView::in_key_order(std::vector<const Entry*> entries) const {
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry* a, const Entry* b) { return key_less(*a, *b); });
  return entries;
}

}  // namespace gt::table
