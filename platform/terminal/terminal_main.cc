// Wiring the platform for a program on the terminal.
#include "platform/terminal/terminal_main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/basic_error.h"
#include "platform/terminal/terminal_console.h"
#include "platform/terminal/terminal_launcher.h"

namespace gt {
namespace {

// getcwd() reports ERANGE when the buffer is too small, so the size doubles from 4096 to 8192 and
// so on. Another failure, such as a removed directory, becomes a BasicError.
std::string working_dir() {
  std::string dir(4096, '\0');
  while (::getcwd(dir.data(), dir.size()) == nullptr) {
    if (errno != ERANGE) throw BasicError(err::kPathNotFound, "no working directory");
    dir.resize(dir.size() * 2);
  }
  dir.resize(dir.find('\0'));
  return dir;
}

int fail(const std::exception& e) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, e.what());
  return 1;
}

}  // namespace

int terminal_main(Program program) {
  // Declared outside the try blocks so that the second handler can still reach it. If construction
  // fails there is no console to finish, hence the separate handler.
  std::optional<term::TerminalConsole> console;
  try {
    console.emplace();
  } catch (const std::exception& e) {
    return fail(e);
  }
  try {
    Drives drives(DriveMap::load(working_dir()));
    Devices devices(drives, console->screen());
    Clock clock(drives, host_local_seconds);
    term::TerminalLauncher launcher(*console);
    Platform platform{*console, drives, devices, clock, launcher};
    int status = program(platform);
    console->finish();
    return status;
  } catch (const std::exception& e) {
    // The terminal is given back before fail() prints, or the message would be lost with the
    // alternate screen.
    console->finish();
    return fail(e);
  }
}

}  // namespace gt
