// Fault injection for the file and device layer.
//
// A test arms a fault for one kind of operation (optionally only for names
// containing a text); the next matching operation throws the chosen BASIC
// error, once, a given number of times, or always.  A fault armed part-way
// lets a write put the first bytes of its data into the file before it
// fails, as a disk that fills up does.  With nothing armed every check
// passes, so the real programs carry an empty plan.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

enum class FileOp { kRead, kWrite, kAppend, kRemove, kList, kDeviceOpen, kDeviceWrite };

/// A write that stops after `keep` bytes and fails there with `code`.
struct PartWay {
  std::size_t keep;
  int code;
};

class FaultPlan {
 public:
  static constexpr int kAlways = -1;

  /// The next `times` operations `op` on a name containing `name_part`
  /// (case-insensitive; "" for any name) throw BasicError(code), once the
  /// first `after` of them have passed (a device that fails half-way).
  void arm(FileOp op, int code, int times = 1, std::string name_part = {}, int after = 0);
  /// Like arm(), for the writes of kWrite and kAppend: each matching write
  /// puts the first `keep` bytes of its data (all of them when it has
  /// fewer) into the file and then fails with `code`.
  void arm_part_way(FileOp op, int code, std::size_t keep, int times = 1,
                    std::string name_part = {}, int after = 0);
  void clear() { faults_.clear(); }
  /// Throws the armed error for this operation, if any; a part-way fault
  /// fails an operation that writes nothing at once.
  void check(FileOp op, std::string_view name);
  /// For an operation that writes: throws a fault armed with arm(), as
  /// check() does, and returns one armed part-way for the write to stop at.
  std::optional<PartWay> check_write(FileOp op, std::string_view name);
  /// How many faults have been thrown so far.
  int fired() const { return fired_; }

 private:
  struct Fault {
    FileOp op;
    int code;
    int times;
    std::string name_part;
    int after;
    std::optional<std::size_t> keep;  // part-way: the bytes written first
  };
  /// The fault this operation meets, counted as fired, if any.
  std::optional<Fault> next(FileOp op, std::string_view name);

  std::vector<Fault> faults_;
  int fired_ = 0;
};

}  // namespace gt
