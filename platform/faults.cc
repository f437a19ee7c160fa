/*
 * Keeps a list of armed faults and lets each file or device operation meet at most one of them.
 * arm() and arm_part_way() append entries, next() picks and uses up the first one that fires, and
 * check() and check_write() turn it into a thrown BasicError or into the length at which a write
 * has to stop.
 */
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
  faults_.push_back({op, code, times, upper(name_part), after, std::nullopt});
}

void FaultPlan::arm_part_way(FileOp op, int code, std::size_t keep, int times,
                             std::string name_part, int after) {
  faults_.push_back({op, code, times, upper(name_part), after, keep});
}

std::optional<FaultPlan::Fault> FaultPlan::next(FileOp op, std::string_view name) {
  std::string key = upper(name);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (it->op != op || key.find(it->name_part) == std::string::npos) continue;
    // A match that still has passes left uses up one of them, but the search goes on, so a later
    // entry can fire on the same operation.
    if (it->after > 0) {
      --it->after;
      continue;
    }
    // Copied first, because the erase below destroys the entry.
    Fault fault = *it;
    if (it->times != kAlways && --it->times == 0) faults_.erase(it);
    ++fired_;
    return fault;
  }
  return std::nullopt;
}

void FaultPlan::check(FileOp op, std::string_view name) {
  if (std::optional<Fault> fault = next(op, name)) throw BasicError(fault->code);
}

std::optional<PartWay> FaultPlan::check_write(FileOp op, std::string_view name) {
  std::optional<Fault> fault = next(op, name);
  if (!fault) return std::nullopt;
  if (!fault->keep) throw BasicError(fault->code);
  return PartWay{*fault->keep, fault->code};
}

}  // namespace gt
