#include "table/table_export.h"

#include <array>

#include "platform/terminal/cp437.h"

namespace gt::table {
namespace {

// The UTF-8 form of every byte, made once.
const std::array<std::string, 256>& utf8_forms() {
  static const std::array<std::string, 256> forms = [] {
    std::array<std::string, 256> out;
    for (int b = 0; b < 256; ++b) term::append_cp437(out[b], static_cast<std::uint8_t>(b));
    return out;
  }();
  return forms;
}

class CsvWriter {
 public:
  explicit CsvWriter(std::string& out) : out_(out), forms_(utf8_forms()) {}

  // One value; quoted when it holds a quote or a comma.
  void value(std::string_view bytes) {
    if (!first_) out_ += ',';
    first_ = false;
    const bool quote = bytes.find_first_of("\",") != std::string_view::npos;
    if (quote) out_ += '"';
    for (char c : bytes) {
      auto u = static_cast<unsigned char>(c);
      if (u >= ' ' && u < 127) {
        if (c == '"') out_ += '"';
        out_ += c;
      } else {
        out_ += forms_[u];
      }
    }
    if (quote) out_ += '"';
  }

  void end_line() {
    out_ += "\r\n";
    first_ = true;
  }

 private:
  std::string& out_;
  const std::array<std::string, 256>& forms_;
  bool first_ = true;
};

const char* status(const TableView& t, const Entry& e) {
  if (e.key.deleted()) return "deleted";
  return e.number <= t.sorted_part() ? "sorted" : "unsorted";
}

}  // namespace

ExportResult export_csv(const TableView& table, bool all) {
  ExportResult result;
  const auto& fields = table.params().fields;
  result.csv.reserve(table.files().data.size() + table.files().index.size() +
                     table.files().data.size() / 4);
  CsvWriter csv(result.csv);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    std::string label = fields[f].label();
    csv.value(label.empty() ? "Field " + std::to_string(f + 1) : label);
  }
  if (all) csv.value("Status");
  csv.end_line();

  std::vector<const Entry*> rows;
  for (const Entry& e : table.entries()) {
    if (all || (e.key.pointer && !e.key.deleted())) rows.push_back(&e);
  }
  if (!all) rows = table.in_key_order(std::move(rows));
  for (const Entry* e : rows) {
    std::optional<std::string_view> record = table.record(e->key.record());
    if (!record) {
      result.left_out.push_back("entry " + std::to_string(e->number) + " (key \"" +
                                std::string(unpadded(e->key.key)) +
                                "\"): its data record is not on file; row left out");
      continue;
    }
    csv.value(unpadded(e->key.key));
    for (int f = 2; f <= static_cast<int>(fields.size()); ++f) {
      csv.value(unpadded(table.field(*record, f)));
    }
    if (all) csv.value(status(table, *e));
    csv.end_line();
  }
  return result;
}

}  // namespace gt::table
