// gt-run N: runs the generated program N.BAS in PC-BASIC's text interface in
// this terminal, with the suite's drives and printers, and returns to the
// shell with the interpreter's exit status when the program ends.  What goes
// wrong before the start is one line on standard error and status 1.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/basic_error.h"
#include "platform/devices.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "run/basic_run.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "gt-run: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: gt-run N  (runs the generated program N.BAS)");
  char cwd[PATH_MAX];
  if (::getcwd(cwd, sizeof cwd) == nullptr) return fail("the current folder cannot be read");
  try {
    gt::DriveMap map = gt::DriveMap::load(cwd);
    gt::ScratchDir scratch;
    gt::BasicRun run = gt::plan_basic_run(map, argv[1], scratch.path());
    if (!run.problem.empty()) return fail(run.problem);
    for (const auto& [name, dir] : run.links) scratch.link(name, dir);
    std::optional<int> status = gt::run_and_wait(run.args);
    if (!status) {
      return fail(std::string(gt::kBasicInterpreter) +
                  " cannot be started (Debian package python3-pcbasic)");
    }
    gt::Drives drives(map);
    gt::Screen screen;
    gt::Devices devices(drives, screen);
    gt::Drives captures(gt::DriveMap::all_on(scratch.path()));
    std::string problems = gt::deliver_printouts(captures, devices);
    if (!problems.empty()) std::fprintf(stderr, "gt-run: %s", problems.c_str());
    return *status;
  } catch (const gt::BasicError& e) {
    return fail(e.what());
  }
}
