// gt-table: checks a generated table's files and takes its rows out as CSV.
//
//   gt-table check N           one finding a line on standard output
//   gt-table export N [--all]  the rows as CSV on standard output
//
// The tool runs in the folder of N.TPM and N.BAS and reads the table's files
// through the drive map; it never writes a file.  Exit status: 0 sound (or
// everything exported), 1 findings (or rows left out), 2 the files or the
// arguments could not be used.
#pragma once

#include <string>
#include <vector>

#include "platform/drives.h"
#include "table/table_export.h"

namespace gt::table {

inline constexpr int kSound = 0;
inline constexpr int kFindings = 1;
inline constexpr int kUnusable = 2;

/// Runs the tool with `args` (without the program name); the report or the
/// CSV goes to `out` piece by piece, messages to `err`, each line ended by
/// "\n".
int run_gt_table(const std::vector<std::string>& args, Drives& drives, const Sink& out,
                 std::string& err);

}  // namespace gt::table
