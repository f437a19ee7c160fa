// The routine that finishes a sort, shared by the data-entry program and
// both sort programs (lines 600 to 630, see common/templates/sort_finish.bas).
#pragma once

#include <string>
#include <vector>

namespace gt {

/// Lines 600-630: GOSUB 600 finishes a sort that deleted the old key index
/// (DK$) and leaves anything else alone; GOSUB 630 writes MS% and NU% into
/// the pointer file, named by the program's variable `pointers` ("DI$" or
/// "PP$"), with no entry added or deleted.  `entry_bytes` is the length of
/// a key entry.
std::vector<std::string> sort_finish_lines(const std::string& pointers, int entry_bytes);

}  // namespace gt
