#include "platform/faults.h"

#include <algorithm>
#include <cctype>

#include "platform/basic_error.h"

namespace gt {

namespace {
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void FaultPlan::arm(FileOp op, int code, int times, std::string name_part, int after) {
  faults_.push_back({op, code, times, upper(name_part), after});
}

void FaultPlan::check(FileOp op, std::string_view name) {
  std::string key = upper(name);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (it->op != op || key.find(it->name_part) == std::string::npos) continue;
    if (it->after > 0) {
      --it->after;
      continue;
    }
    int code = it->code;
    if (it->times != kAlways && --it->times == 0) faults_.erase(it);
    ++fired_;
    throw BasicError(code);
  }
}

}  // namespace gt
