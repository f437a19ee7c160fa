// The files of a generated table application, read as records: the table
// parameter file N.TPM that the second pass writes, the pointer file's
// record 1, the key entries of the key index, the configuration file, and
// what the texts of the data records mean.
//
// Readers never throw on the contents of a key index, pointer file or data
// record: every item reads as a value or as "unreadable", and the caller
// decides what that means.  N.TPM is the table's description, so a damaged
// one throws BasicError: 62 when it ends early, 13 for a number that is not
// one, 5 for a value that does not describe a table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_facts.h"

namespace gt {

/// A pointer above this marks a deleted key entry (MQ%).
inline constexpr int kDeletedOffset = 10000;
/// Most entries added (ME%) and most marked deleted (MD%) between two sorts.
inline constexpr int kMaxChanges = 200;
/// A key entry's pointer, then the key.
inline constexpr int kPointerWidth = 5;
/// The pointer file's record 1: four counters of 4 bytes; at exit RECL and
/// KB of 5 bytes follow.
inline constexpr std::size_t kCountersLength = 16;
inline constexpr std::size_t kExitRecordLength = 26;

/// One field of N.TPM.
struct ParamField {
  std::string prompt;  // compressed: "Unit-Price?"
  std::string code;    // one code digit per image character, "*" when a "." is in it
  int colour = 0;
  int start = 0;  // within the whole row, from 0
  int width = 0;
  /// The label of the prompt: without its marker; "" for a lone marker.
  std::string label() const;
  /// The field's image rebuilt from its code digits ("####.##").
  std::string image() const;
  /// Only "#", "$" and "." in the image.
  bool numeric() const;
  bool operator==(const ParamField&) const = default;
};

struct TableParams {
  std::vector<ParamField> fields;  // the key field first
  int row_length = 0;
  /// The key held as text (the key's class, as the definition stage found it).
  bool text_key() const;
  int key_width() const { return fields.front().width; }
  int data_width() const { return row_length - key_width(); }
};

/// N.TPM as the second pass writes it; the starts must run end to end and
/// the widths match the code strings and the row length.
TableParams parse_table_params(std::string_view bytes);

/// A counter or pointer: digits right-justified with blanks; blanks alone are
/// 0 (as VAL reads them).  nullopt for any other text.
std::optional<int> right_justified_number(std::string_view text);

/// Record 1 of the pointer file.  An item is nullopt when it does not read
/// as a number; RECL and KB are nullopt too when the file is shorter than
/// the record written at exit.
struct PointerRecord {
  std::optional<int> max_rows, in_use, added, deleted;  // MS% NU% T5% D0%
  bool exit_items = false;                              // RECL and KB are on file
  std::optional<int> row_length, key_width;             // RECL% KB%
};
/// `bytes` is the whole pointer file; what a short file lacks reads as blanks.
PointerRecord parse_pointer_record(std::string_view bytes);

/// Key entry `entry` (from 1) of a key index with keys of `key_width`; the
/// index holds it whole.
struct KeyEntry {
  std::optional<int> pointer;
  std::string_view pointer_text;
  std::string_view key;  // the key text with its padding
  bool deleted() const { return pointer && *pointer > kDeletedOffset; }
  /// The data record the entry names, marked or not.
  std::optional<int> record() const {
    if (!pointer) return std::nullopt;
    return deleted() ? *pointer - kDeletedOffset : *pointer;
  }
};
KeyEntry key_entry(std::string_view index, int key_width, int entry);

/// The working drive of the configuration file ("B:", upper-cased), or
/// nullopt when the program takes its development drive instead (a file
/// shorter than 2 bytes, or one not starting with a letter).  A letter that
/// is not a drive A: to E: is BasicError(68) as opening it would be.
std::optional<std::string> parse_config(std::string_view bytes);

/// A value with its padding removed: the trailing blanks.
std::string_view unpadded(std::string_view value);

/// True when `value` (padding removed) is a number the field check admits
/// for a field of code string `code` and stores: an optional "-", digits,
/// and with a decimal point in the image exactly its decimals after a "."
/// (without one at most one "."), at least one digit, within the width.
bool numeric_value_fits(std::string_view value, std::string_view code);

/// The value of a numeric key text (padding removed) as the standard
/// number-to-text conversion writes it ("42", "-7", "1.234568E+11"), or
/// nullopt when it is not such a number.
std::optional<double> numeric_key_value(std::string_view key);

}  // namespace gt
