// The line store of the source converters: the generated BASIC lines of a
// work file, each with the numeric key of its leading line number, and the
// order index that the line sort rearranges.
//
// Entries are numbered 1 to size() in the order they were added and never
// move: the sort changes only the order index, whose position p names the
// entry written p-th.  Until a sort the order index is the identity.  The
// store holds at most 900 entries of at most 255 characters; a line beyond
// either limit is refused with a BASIC error number, so nothing that a
// BASIC program could not hold ever reaches the program file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

inline constexpr int kLineStoreCapacity = 900;
inline constexpr std::size_t kMaxLineLength = 255;
/// "Subscript out of range": the work file has more lines than the store.
inline constexpr int kStoreFullError = 9;
/// "String too long": a work-file line longer than a BASIC string.
inline constexpr int kLineTooLongError = 15;

/// The key of a line: its leading number (blanks skipped, an optional sign,
/// digits with an optional decimal point and exponent, up to the first
/// character that cannot continue the number) in single precision; 0 when
/// the line does not start with a number.  A number beyond single
/// precision is BasicError(6), as BASIC's VAL has it.
float line_key(std::string_view text);

class LineStore {
 public:
  LineStore();

  /// Stores `text` as entry size() + 1 at the end of the order index and
  /// returns the entry number; BasicError(9) when the store is full,
  /// BasicError(15) when the text is longer than 255 characters.
  int add(std::string text);

  int size() const { return static_cast<int>(texts_.size()); }
  const std::string& text(int entry) const { return texts_[entry - 1]; }
  float key(int entry) const { return keys_[entry - 1]; }
  /// The entry written at `position` (1 to size()).
  int entry_at(int position) const { return order_[position - 1]; }

  /// The keys by entry (index entry - 1), for the sort.
  std::span<const float> keys() const { return keys_; }
  /// The order index (index position - 1), for the sort.
  std::span<std::int16_t> order() { return order_; }

 private:
  std::vector<std::string> texts_;
  std::vector<float> keys_;
  std::vector<std::int16_t> order_;
};

}  // namespace gt
