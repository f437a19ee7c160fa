/*
 * Gives each line a numeric key and stores text, key and order entry together, refusing lines past
 * the limits before anything is stored.
 */
#include "list/line_store.h"

#include <cmath>
#include <limits>

#include "common/number_prefix.h"
#include "platform/basic_error.h"

namespace gt {

float line_key(std::string_view text) {
  double v = number_prefix(text).value;
  // The negated test also catches NaN, and it runs before the narrowing.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw BasicError(err::kOverflow);
  return static_cast<float>(v);
}

LineStore::LineStore() {
  texts_.reserve(kLineStoreCapacity);
  keys_.reserve(kLineStoreCapacity);
  order_.reserve(kLineStoreCapacity);
}

int LineStore::add(std::string text) {
  if (size() == kLineStoreCapacity) throw BasicError(kStoreFullError);
  if (text.size() > kMaxLineLength) throw BasicError(kLineTooLongError);
  keys_.push_back(line_key(text));
  texts_.push_back(std::move(text));
  // The text is already in, so size() is the new entry's number.
  order_.push_back(static_cast<std::int16_t>(size()));
  return size();
}

}  // namespace gt
