#include "table/table_export.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/terminal/cp437.h"

namespace gt::table {
namespace {

// What a byte becomes in the CSV: its UTF-8 form, and whether it is more
// than itself (a quote, a comma, or not printable ASCII).
struct ByteForms {
  std::array<std::string, 256> utf8;
  std::array<bool, 256> special{};
};

const ByteForms& byte_forms() {
  static const ByteForms forms = [] {
    ByteForms f;
    for (int b = 0; b < 256; ++b) {
      term::append_cp437(f.utf8[b], static_cast<std::uint8_t>(b));
      f.special[b] = b < ' ' || b >= 127 || b == '"' || b == ',';
    }
    return f;
  }();
  return forms;
}

// True when no byte of `bytes` is special: printable ASCII other than the
// quote and the comma.  Sixteen bytes at a time, as values are mostly that.
bool plain(std::string_view bytes, const ByteForms& forms) {
  using Block = unsigned char __attribute__((vector_size(16)));
  using Mask = signed char __attribute__((vector_size(16)));
  Mask special{};
  std::size_t i = 0;
  for (; i + sizeof(Block) <= bytes.size(); i += sizeof(Block)) {
    Block b;
    std::memcpy(&b, bytes.data() + i, sizeof b);
    special |= (b - ' ' > '~' - ' ') | (b == '"') | (b == ',');
  }
  std::uint64_t half[2];
  std::memcpy(half, &special, sizeof half);
  if (half[0] | half[1]) return false;
  for (; i < bytes.size(); ++i) {
    if (forms.special[static_cast<unsigned char>(bytes[i])]) return false;
  }
  return true;
}

// Values and line ends, handed to the sink in pieces of about 64 KB.
class CsvWriter {
 public:
  explicit CsvWriter(const Sink& sink) : sink_(sink), forms_(byte_forms()) {
    buf_.reserve(kPiece + 4096);
  }
  ~CsvWriter() {
    if (!buf_.empty()) sink_(buf_);
  }

  // One value; quoted when it holds a quote or a comma.
  void value(std::string_view bytes) {
    if (!first_) buf_ += ',';
    first_ = false;
    auto special = [&](char c) { return forms_.special[static_cast<unsigned char>(c)]; };
    if (plain(bytes, forms_)) {
      buf_ += bytes;
      return;
    }
    const bool quote = bytes.find_first_of("\",") != std::string_view::npos;
    if (quote) buf_ += '"';
    for (char c : bytes) {
      if (c == '"') buf_ += '"';
      auto u = static_cast<unsigned char>(c);
      if (special(c) && c != '"' && c != ',') {
        buf_ += forms_.utf8[u];
      } else {
        buf_ += c;
      }
    }
    if (quote) buf_ += '"';
  }

  void end_line() {
    buf_ += "\r\n";
    first_ = true;
    if (buf_.size() >= kPiece) {
      sink_(buf_);
      buf_.clear();
    }
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  const Sink& sink_;
  const ByteForms& forms_;
  std::string buf_;
  bool first_ = true;
};

const char* status(const TableView& t, const Entry& e) {
  if (e.key.deleted()) return "deleted";
  return e.number <= t.sorted_part() ? "sorted" : "unsorted";
}

}  // namespace

std::vector<std::string> export_csv(const TableView& table, bool all, const Sink& out) {
  std::vector<std::string> left_out;
  const auto& fields = table.params().fields;
  CsvWriter csv(out);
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
      left_out.push_back("entry " + std::to_string(e->number) + " (key \"" +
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
  return left_out;
}

}  // namespace gt::table
