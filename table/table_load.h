// Finding a table's files and reading them, read-only.
//
// The program's own files are in the folder the tool runs in (the current
// drive): N.TPM describes the rows, N.CFG names the working drive, and when
// it names none N.BAS gives its development drive, as the program itself
// does at start.  The data file, key index and pointer file are read from
// the working drive through the drive map, as the program opens them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_files.h"
#include "platform/drives.h"

namespace gt::table {

/// A table's files cannot be read; the message names the file and why.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TableFiles {
  std::string name;   // the table program name, upper case
  std::string drive;  // the working drive, "B:"
  TableParams params;
  std::string pointers;          // N.PNT
  std::string_view index, data;  // N.KEY, N.DAT
  /// The mappings `index` and `data` view, when the files were mapped.
  std::vector<MappedFile> mapped;
};

/// Reads the files of table `name` (a valid program name, upper case).
TableFiles load_table(Drives& drives, const std::string& name);

/// The development drive that a generated N.BAS falls back to when its
/// configuration file names no drive ("B:"), or "" when it names none.
std::string development_drive(std::string_view program);

}  // namespace gt::table
