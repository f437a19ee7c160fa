// gt-table on the host: the arguments, the drives of the working directory
// (with its drive map), and the two output streams.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "table/gt_table.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  gt::Drives drives(gt::DriveMap::load("."));
  bool written = true;
  auto out = [&](std::string_view piece) {
    written = written && std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
  };
  std::string err;
  int status = gt::table::run_gt_table(args, drives, out, err);
  std::fputs(err.c_str(), stderr);
  if (!written || std::fflush(stdout) != 0) {
    std::perror("gt-table: standard output");
    return gt::table::kUnusable;
  }
  return status;
}
