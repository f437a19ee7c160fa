// gt-table on the host: the arguments, the drives of the working directory
// (with its drive map), and the two output streams.
#include <cstdio>
#include <string>
#include <vector>

#include "table/gt_table.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  gt::Drives drives(gt::DriveMap::load("."));
  std::string out, err;
  int status = gt::table::run_gt_table(args, drives, out, err);
  std::fputs(err.c_str(), stderr);
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::perror("gt-table: standard output");
    return gt::table::kUnusable;
  }
  return status;
}
