/*
 * Compares a loaded table's pointer file, index and data with each other and with the table
 * parameters, and collects each disagreement as a Finding. Checker reads the counters first; if
 * they cannot be read it stops there, because the later checks use their values directly. After
 * that come record lengths and file sizes, then each entry with its data record, then key order,
 * and last duplicate keys. A finding does not stop the later checks, so one run can report several
 * kinds of damage.
 */
#include "table/table_check.h"

#include <optional>

#include "common/table_facts.h"

namespace gt::table {
namespace {

std::string str(int n) { return std::to_string(n); }

// Drops the padding, so a key stored as "42    " is reported as "42".
std::string quoted(std::string_view text) { return "\"" + std::string(unpadded(text)) + "\""; }

std::string entry_name(const Entry& e) { return "entry " + str(e.number); }

// Serves one check: run() moves the findings out at its end. The view is held by reference and
// must outlive the checker.
class Checker {
 public:
  explicit Checker(const TableView& t)
      : t_(t),
        name_(t.files().name),
        index_(t.files().drive + key_index_file(name_)),
        data_(t.files().drive + data_file(name_)),
        pointers_(t.files().drive + pointer_file(name_)) {}

  std::vector<Finding> run() {
    // The steps below dereference the counters without testing them again, so this early return
    // has to stay.
    if (!counters()) return std::move(out_);
    lengths();
    entries();
    order();
    duplicates();
    return std::move(out_);
  }

 private:
  void add(std::string kind, std::string text) {
    out_.push_back({std::move(kind), std::move(text)});
  }

  // The counters against each other and the limits; false when they cannot
  // be read, which leaves nothing else to check.
  bool counters() {
    const PointerRecord& c = t_.counters();
    if (t_.files().pointers.size() < kCountersLength) {
      add("counter-unreadable", pointers_ + " is " + str(t_.files().pointers.size()) +
                                    " bytes, shorter than its 16-byte record");
      return false;
    }
    if (!t_.counters_readable()) {
      add("counter-unreadable", pointers_ + ": the counters MS% NU% T5% D0% read " +
                                    quoted(t_.files().pointers.substr(0, kCountersLength)));
      return false;
    }
    // Safe to dereference after the readability test above.
    const int ms = *c.max_rows, nu = *c.in_use, t5 = *c.added, d0 = *c.deleted;
    if (ms < 1 || ms > kLargeModelRows) {
      add("counter-range", "MS% is " + str(ms) + ", not 1 to " + str(kLargeModelRows));
    }
    if (nu > ms) add("counter-range", "NU% " + str(nu) + " is above MS% " + str(ms));
    // Each of these pairs reports one finding at most: a count over the limit is not also compared
    // with NU%.
    if (t5 > kMaxChanges) {
      add("additions-over-limit", "T5% is " + str(t5) + ", above the " + str(kMaxChanges) +
                                      " additions allowed between two sorts");
    } else if (t5 > nu) {
      add("counter-range", "T5% " + str(t5) + " is above NU% " + str(nu));
    }
    if (d0 > kMaxChanges) {
      add("deletions-over-limit", "D0% is " + str(d0) + ", above the " + str(kMaxChanges) +
                                      " deletions allowed between two sorts");
    } else if (d0 > nu) {
      add("counter-range", "D0% " + str(d0) + " is above NU% " + str(nu));
    }
    return true;
  }

  // The record lengths written at exit and the file sizes, against N.TPM.
  void lengths() {
    const PointerRecord& c = t_.counters();
    const TableParams& p = t_.params();
    auto exit_item = [&](const char* what, const std::optional<int>& item, int want) {
      // An item that cannot be read is a finding by itself and leaves nothing to compare.
      if (!item) {
        add("counter-unreadable", pointers_ + ": " + what + " does not read as a number");
      } else if (*item != want) {
        add("record-length", pointers_ + " records " + what + " " + str(*item) + ", " +
                                 table_params_file(name_) + " " + str(want));
      }
    };
    // These two values are compared only when the pointer file carries the items at all.
    if (c.exit_items) {
      exit_item("RECL%", c.row_length, p.row_length);
      exit_item("KB%", c.key_width, p.key_width());
    }
    auto whole = [&](const std::string& file, std::size_t size, int length, const char* what) {
      // With a 6-column key and a 5-column pointer an entry has 11 bytes: 22 bytes are two
      // entries, 25 leave a rest of 3 and are reported.
      if (size % length != 0) {
        add("record-length", file + " is " + std::to_string(size) + " bytes, not whole " + what +
                                 " of " + str(length));
      }
    };
    whole(index_, t_.files().index.size(), p.key_width() + kPointerWidth, "entries");
    whole(data_, t_.files().data.size(), p.data_width(), "records");
    const int nu = *c.in_use;
    // A longer index than NU% is not reported here; only missing entries are.
    if (t_.index_entries() < nu) {
      add("index-truncated", index_ + " holds " + str(t_.index_entries()) +
                                 " entries, the pointer file counts NU% " + str(nu));
    }
  }

  // Each entry's pointer, its data record and the texts of numeric fields.
  void entries() {
    const int nu = *t_.counters().in_use;
    // Holds for each data record the number of the first entry pointing at it, 0 for none. Records
    // count from 1, hence the extra element.
    std::vector<int> owner(t_.data_records() + 1, 0);
    int marked = 0;
    for (const Entry& e : t_.entries()) {
      std::optional<int> r = e.key.record();
      if (!r) {
        add("pointer-unreadable", entry_name(e) + ": pointer " + quoted(e.key.pointer_text));
        continue;
      }
      // Counted before the range tests, so a deleted entry with a bad record number still counts
      // towards D0%.
      if (e.key.deleted()) ++marked;
      if (!t_.params().text_key() && !e.value) {
        add("numeric-field", entry_name(e) + ": key " + quoted(e.key.key) + " is not a number");
      }
      // This test and the next must both come before owner is used: together they leave 1 to the
      // smaller of the record count and NU%, which keeps the subscript in range and gives the
      // record read below something to find.
      if (*r > t_.data_records() && *r >= 1) {
        add("pointer-beyond-data", entry_name(e) + " points at data record " + str(*r) + ", " +
                                       data_ + " holds " + str(t_.data_records()));
        continue;
      }
      if (*r < 1 || *r > nu) {
        add("pointer-out-of-range",
            entry_name(e) + " points at data record " + str(*r) + ", outside 1 to NU% " + str(nu));
        continue;
      }
      if (owner[*r] != 0) {
        // The first owner stays in place: if entries 1, 2 and 3 share a record, the findings name
        // 1 and 2, then 1 and 3.
        add("shared-record", "entries " + str(owner[*r]) + " and " + str(e.number) +
                                 " both point at data record " + str(*r));
      } else {
        owner[*r] = e.number;
      }
      // A deleted entry's pointer and key are still checked, but the contents of its data record
      // no longer matter.
      if (!e.key.deleted()) numeric_fields(e, *t_.record(r));
    }
    const int d0 = *t_.counters().deleted;
    // With entries missing from the index the marks would fall short for that reason alone, and
    // index-truncated already reports it.
    if (t_.index_entries() >= nu && marked != d0) {
      add("deletion-count",
          str(marked) + " entries are marked deleted, the pointer file counts D0% " + str(d0));
    }
  }

  void numeric_fields(const Entry& e, std::string_view record) {
    const auto& fields = t_.params().fields;
    // Field numbers start at 1 and field 1 is the key, which lives in the index and was checked in
    // entries(), so the data record starts with field 2.
    for (int f = 2; f <= static_cast<int>(fields.size()); ++f) {
      const ParamField& p = fields[f - 1];
      if (!p.numeric()) continue;
      std::string_view value = t_.field(record, f);
      if (!numeric_value_fits(value, p.code)) {
        add("numeric-field", entry_name(e) + " (key " + quoted(e.key.key) + "): " + p.label() +
                                 " " + quoted(value) + " is not a number of " + p.image());
      }
    }
  }

  // The sorted part in ascending key order.
  void order() {
    const auto& entries = t_.entries();
    // The counter may claim more sorted entries than were loaded; the smaller number keeps the
    // subscripts valid.
    const int sorted = std::min<int>(t_.sorted_part(), entries.size());
    for (int i = 1; i < sorted; ++i) {
      const Entry& prev = entries[i - 1];
      const Entry& e = entries[i];
      // Compares neighbours only: for the keys 10, 30, 20, 25 just the third entry is reported,
      // since 25 is not below 20. Equal keys pass here and are left to duplicates().
      if (t_.key_less(e, prev)) {
        add("out-of-order", entry_name(e) + "'s key " + quoted(e.key.key) + " is below " +
                                entry_name(prev) + "'s " + quoted(prev.key.key) +
                                " in the sorted part (entries 1 to " + str(t_.sorted_part()) + ")");
      }
    }
  }

  // No key held by two live entries.
  void duplicates() {
    std::vector<const Entry*> live;
    for (const Entry& e : t_.entries()) {
      // Entries without a readable pointer are left out, as are deleted ones, whose key may be in
      // use again.
      if (e.key.pointer && !e.key.deleted()) live.push_back(&e);
    }
    // Sorting brings equal keys together, including those among the added entries that order()
    // does not look at, so comparing neighbours is enough. Three entries with one key give two
    // findings, first with second and second with third.
    live = t_.in_key_order(std::move(live));
    for (std::size_t i = 1; i < live.size(); ++i) {
      if (t_.same_key(*live[i - 1], *live[i])) {
        add("duplicate-key", "entries " + str(live[i - 1]->number) + " and " +
                                 str(live[i]->number) + " hold the same key " +
                                 quoted(live[i]->key.key));
      }
    }
  }

  const TableView& t_;
  std::string name_, index_, data_, pointers_;
  std::vector<Finding> out_;
};

}  // namespace

std::vector<Finding> check_table(const TableView& table) { return Checker(table).run(); }

// The line carries no newline; the caller adds it.
std::string finding_line(const Finding& f) { return f.kind + ": " + f.text; }

}  // namespace gt::table
