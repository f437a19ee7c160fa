// Fault injection for the file and device layer.
//
// A test arms a fault for one kind of operation (optionally only for names
// containing a text); the next matching operation throws the chosen BASIC
// error, once, a given number of times, or always.  With nothing armed every
// check passes, so the real programs carry an empty plan.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gt {

enum class FileOp { kRead, kWrite, kAppend, kRemove, kList, kDeviceOpen, kDeviceWrite };

class FaultPlan {
 public:
  static constexpr int kAlways = -1;

  /// The next `times` operations `op` on a name containing `name_part`
  /// (case-insensitive; "" for any name) throw BasicError(code), once the
  /// first `after` of them have passed (a device that fails half-way).
  void arm(FileOp op, int code, int times = 1, std::string name_part = {}, int after = 0);
  void clear() { faults_.clear(); }
  /// Throws the armed error for this operation, if any.
  void check(FileOp op, std::string_view name);
  /// How many faults have been thrown so far.
  int fired() const { return fired_; }

 private:
  struct Fault {
    FileOp op;
    int code;
    int times;
    std::string name_part;
    int after;
  };
  std::vector<Fault> faults_;
  int fired_ = 0;
};

}  // namespace gt
