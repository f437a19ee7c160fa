#include "list/line_orders.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace gt {

namespace {

// The orders made for the sort are built by running its partitioning on
// labels: label[p] is the line at position p, key[l] the key of line l
// (both 1-based).  A key is given to a line just when the partitioning
// first needs it, in falling or rising order, and the exchanges the sort
// would make are made on the labels.
struct Labels {
  explicit Labels(int count) : label(count + 1), key(count + 1) {
    std::iota(label.begin(), label.end(), 0);
  }
  std::vector<float> keys() const { return {key.begin() + 1, key.end()}; }
  std::vector<int> label;
  std::vector<float> key;
};

}  // namespace

std::vector<float> ascending_keys(int count) {
  std::vector<float> keys(count);
  std::iota(keys.begin(), keys.end(), 1.0f);
  return keys;
}

std::vector<float> descending_keys(int count) {
  std::vector<float> keys = ascending_keys(count);
  std::reverse(keys.begin(), keys.end());
  return keys;
}

std::vector<float> shuffled_keys(int count, unsigned seed) {
  std::vector<float> keys = ascending_keys(count);
  std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
  return keys;
}

std::vector<float> organ_pipe_keys(int count) {
  std::vector<float> keys(count);
  for (int i = 0; i < count; ++i)
    keys[i] = static_cast<float>(i < count / 2 ? 2 * i : 2 * (count - i) - 1);
  return keys;
}

std::vector<float> middle_max_keys(int count) {
  // Range [1, r]: the middle line gets the largest key left and is
  // exchanged with the line at r; the range goes on as [1, r - 1].
  Labels l(count);
  for (int r = count; r >= 2; --r) {
    int middle = (1 + r) / 2;
    l.key[l.label[middle]] = static_cast<float>(r);
    std::swap(l.label[middle], l.label[r]);
  }
  if (count > 0) l.key[l.label[1]] = 1;
  return l.keys();
}

std::vector<float> middle_min_keys(int count) {
  // Range [left, count]: the middle line gets the smallest key left and is
  // exchanged with the line at left; the range goes on as [left + 1, count].
  Labels l(count);
  for (int left = 1; left < count; ++left) {
    int middle = (left + count) / 2;
    l.key[l.label[middle]] = static_cast<float>(left);
    std::swap(l.label[left], l.label[middle]);
  }
  if (count > 0) l.key[l.label[count]] = static_cast<float>(count);
  return l.keys();
}

std::vector<float> stack_overflow_keys() {
  constexpr int kCount = 900, kPart = 267, kMiddle = (1 + kCount) / 2;
  // The part [1, r] after the first partition: its largest key at r, the
  // next largest in the middle, which the partitioning exchanges with the
  // line at r - 1; [r - 1, r] is pushed and the part goes on as [1, r - 2].
  Labels l(kCount);
  int r = kPart;
  for (; r - 1 > (1 + r) / 2 + 1; r -= 2) {
    int middle = (1 + r) / 2;
    l.key[l.label[r]] = static_cast<float>(r);
    l.key[l.label[middle]] = static_cast<float>(r - 1);
    std::swap(l.label[middle], l.label[r - 1]);
  }
  for (int p = 1; p <= r; ++p) l.key[l.label[p]] = static_cast<float>(p);
  // The first partition of [1, 900]: its pivot, the largest key of the
  // part, waits in the middle and is exchanged with the line at 267; every
  // other line from 267 on has a larger key.
  float larger = kPart;
  for (int p = kPart; p <= kCount; ++p) l.key[p] = p == kMiddle ? kPart : ++larger;
  return l.keys();
}

}  // namespace gt
