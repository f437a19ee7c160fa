// Orders of line keys that exercise the line sort, for its tests and its
// benchmark: the everyday ones and the ones made to defeat a
// middle-element pivot.  Each gives the keys of the lines in reading order
// (the key of entry e at index e - 1); the keys of one order are distinct
// unless its name says otherwise.
#pragma once

#include <vector>

namespace gt {

std::vector<float> ascending_keys(int count);
std::vector<float> descending_keys(int count);
/// A fixed pseudo-random permutation of 1..count.
std::vector<float> shuffled_keys(int count, unsigned seed);
/// Rising to the middle, then falling.
std::vector<float> organ_pipe_keys(int count);
/// Every range's middle element is its largest key, so each partition
/// splits off that one line: quadratic partitioning, no pending ranges.
std::vector<float> middle_max_keys(int count);
/// Every range's middle element is its smallest key: quadratic
/// partitioning with one pending range at a time.
std::vector<float> middle_min_keys(int count);
/// 900 keys on which the first partition splits off the 267 smallest and
/// each later partition of that part sends only its two largest keys to a
/// pending range, so the range stack overflows well within the sort's
/// comparison budget.
std::vector<float> stack_overflow_keys();

}  // namespace gt
