// The drives A: to E: mapped onto host directories, with DOS file names.
//
// A DOS name is an optional drive prefix ("B:") and a path with "\" or "/"
// separators.  Look-up is case-insensitive, new files get upper-case names,
// and no name ever leaves its drive's directory ("..", at a drive's root,
// stays there).  A name without a drive is on the current drive, which is the
// working directory.  Every call is one whole step of a program (open, work,
// close) and reports host failures as BASIC error numbers:
//   53 file not found, 61 disk full, 64 bad file name, 70 write-protected,
//   71 disk not ready (the drive's directory is missing), 72 media error,
//   75 access denied, 76 path not found.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic_error.h"
#include "platform/faults.h"

namespace gt {

/// Where each drive lives on the host, and where printers go.
struct DriveMap {
  std::array<std::string, 5> dirs;          // A: .. E:
  std::string current;                      // the current drive's directory
  std::array<std::string, 3> printer_cmds;  // LPT1..3: a command, or "" for LPTn.PRN

  /// Every drive and the current drive on `dir`.
  static DriveMap all_on(const std::string& dir);
  /// The map of the working directory `cwd`: all drives there, changed by the
  /// lines of the drive map file DRIVES.CFG in it, if present:
  ///   B: /some/dir        a drive on a directory (relative to cwd)
  ///   LPT1: lpr -P office  a printer sent to a command
  /// Blank lines and lines starting with ';' or '#' are ignored.
  static DriveMap load(const std::string& cwd);
};

inline constexpr const char* kDriveMapFile = "DRIVES.CFG";
inline constexpr std::size_t kDefaultReadLimit = 1 << 20;

/// The bytes of a file mapped read-only, for reading large files without
/// copying them; the view stays valid while the mapping lives.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const void* data, std::size_t size) : data_(data), size_(size) {}
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();
  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  const void* data_ = nullptr;
  std::size_t size_ = 0;
};

class Drives {
 public:
  explicit Drives(DriveMap map, FaultPlan* faults = nullptr);

  /// The whole file, at most `limit` bytes of it.
  std::string read(std::string_view name, std::size_t limit = kDefaultReadLimit);
  /// The whole file mapped read-only, at most `limit` bytes of it.
  MappedFile map(std::string_view name, std::size_t limit);
  /// Creates (or truncates) the file and writes `bytes`.
  void write(std::string_view name, std::string_view bytes);
  /// Writes a file anew: the bytes go to a temporary name on the same drive
  /// which then replaces the old file, so a failure half-way keeps the old one.
  void write_anew(std::string_view name, std::string_view bytes);
  /// Appends `bytes`, creating the file when it is missing.  A write that
  /// fails part-way (a full disk) leaves the file as it was.
  void append(std::string_view name, std::string_view bytes);
  /// KILL: deletes files matching the name, which may hold DOS wildcards;
  /// 53 when nothing matches.
  void remove(std::string_view name);
  /// FILES: the names (upper case, without drive) matching a DOS pattern such
  /// as "B:*.TSC"; 53 when nothing matches.
  std::vector<std::string> list(std::string_view pattern);
  bool exists(std::string_view name);
  /// True when drive `letter` (A-E) is ready: its directory is there.
  bool ready(char letter);
  /// The host path a DOS name stands for (for devices and program start).
  std::string host_path(std::string_view name);

  const DriveMap& map() const { return map_; }
  FaultPlan* faults() const { return faults_; }

 private:
  FaultPlan* faults_;
  DriveMap map_;
  void check(FileOp op, std::string_view name);
  std::optional<PartWay> check_write(FileOp op, std::string_view name);
};

/// True when `name` is a valid DOS file name: a base name and at most one
/// dot, no blanks, separators, wildcards, control characters or the other
/// characters DOS refuses.  Longer parts are valid; DOS cuts them to 8.3.
bool valid_dos_name(std::string_view name);
/// DOS wildcard match of an upper-case 8.3 name against a pattern.
bool dos_match(std::string_view pattern, std::string_view name);

}  // namespace gt
