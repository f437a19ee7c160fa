// Runs GT-PASS1 without a terminal on the files of one folder (every drive
// and the current drive are that folder), for the interpreter tests: the
// SUPER.EXM and N-S.BAS it writes land there.  The status is 0 when the
// pass handed over to GT-PASS2; otherwise the screen goes to stderr and the
// status is 1.
#include <cstdio>

#include "gen1/gt_pass1.h"
#include "platform/fake/headless.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  gt::fake::HeadlessPlatform h(gt::DriveMap::all_on(argv[1]));
  h.launcher.available = {"GT-PASS2.BIN"};
  try {
    if (h.run(gt::run_gt_pass1).started == "GT-PASS2.BIN") return 0;
  } catch (const gt::fake::ScriptEnded& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "%s\n", h.console.dump().c_str());
  return 1;
}
