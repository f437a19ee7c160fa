// Program look-up and the execv with the terminal handed over.
#include "platform/terminal/terminal_launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/basic_error.h"
#include "platform/terminal/handover.h"

namespace gt::term {
namespace {

// The S_ISREG test is needed because directories normally carry the execute bit, so access() alone
// would accept them. stat() follows symbolic links, so a link to a program counts as that program.
bool is_executable(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::optional<std::string> find_program(const std::string& dos_name,
                                        const std::vector<std::string>& dirs) {
  // The name is joined to each directory as it is: a slash could lead out of that directory, and
  // an empty name would name the directory itself.
  if (dos_name.empty() || dos_name.find('/') != std::string::npos) return std::nullopt;
  const std::string names[] = {program_file_name(dos_name), dos_name};
  // Directories are the outer loop, so either name in an earlier directory wins over both names in
  // a later one.
  for (const std::string& dir : dirs) {
    for (const std::string& name : names) {
      std::string path = dir + "/" + name;
      if (is_executable(path)) return path;
    }
  }
  return std::nullopt;
}

std::vector<std::string> program_dirs() {
  std::vector<std::string> dirs;
  char self[PATH_MAX];
  // readlink() writes no terminating NUL, so the string is built from the returned count. If the
  // call fails, the list just starts with $PATH.
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string exe(self, static_cast<std::size_t>(n));
    dirs.push_back(exe.substr(0, exe.rfind('/')));
  }
  if (const char* path = std::getenv("PATH")) {
    std::stringstream in(path);
    std::string dir;
    while (std::getline(in, dir, ':')) {
      if (!dir.empty()) dirs.push_back(dir);
    }
  }
  return dirs;
}

void TerminalLauncher::start(const std::string& dos_name) {
  std::optional<std::string> path = find_program(dos_name, program_dirs());
  if (!path) throw BasicError(err::kFileNotFound, "program not found: " + dos_name);
  std::string arg0 = base_name(*path);
  char* const argv[] = {arg0.data(), nullptr};
  int fd = -1;
  // One of the two must run before execv, since on success nothing after it in this process is
  // executed.
  if (takes_handover(*path)) {
    fd = console_.hand_over();
  } else {
    console_.finish();
  }
  ::execv(path->c_str(), argv);
  // Reached only when execv failed. The descriptor is -1 after finish() or a failed hand-over, and
  // then there is nothing to close; resume() must come before the throw so that the caller can
  // draw the error.
  if (fd >= 0) ::close(fd);
  console_.resume();
  throw BasicError(err::kFileNotFound, "cannot start " + *path);
}

}  // namespace gt::term
