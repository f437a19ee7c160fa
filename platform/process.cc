/*
 * Runs a child program in the foreground and manages a temporary folder. run_and_wait() changes
 * the signal actions of the whole process while the child runs and puts them back before it
 * returns. ScratchDir makes its folder in the constructor and removes the tree in the destructor.
 */
#include "platform/process.h"

#include <ftw.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/basic_error.h"

namespace gt {

std::optional<int> run_and_wait(const std::vector<std::string>& argv) {
  // posix_spawnp() takes pointers to non-const characters. c_args points into these copies, so
  // args must not change before the spawn.
  std::vector<std::string> args = argv;
  std::vector<char*> c_args;
  for (std::string& a : args) c_args.push_back(a.data());
  c_args.push_back(nullptr);

  struct sigaction ignore {
  }, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &old_int);
  ::sigaction(SIGQUIT, &ignore, &old_quit);
  // The child starts with the default actions, whatever this process does.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  // An ignored signal stays ignored across exec, so without this the child would not react to
  // Ctrl-C either.
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, c_args[0], nullptr, &attr, c_args.data(), environ);
  posix_spawnattr_destroy(&attr);
  std::optional<int> status;
  if (rc == 0) {
    int raw = 0;
    // A handled signal can interrupt the wait; trying again keeps the child from being left
    // unreaped.
    while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // A child ended by SIGINT (2) gives 130.
    status = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
  }
  ::sigaction(SIGINT, &old_int, nullptr);
  ::sigaction(SIGQUIT, &old_quit, nullptr);
  return status;
}

ScratchDir::ScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gt-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr)
    throw BasicError(err::kPathFileAccess, "cannot make a folder in " + pattern);
  path_ = pattern;
}

namespace {
// Removes one entry of the tree, deepest first; links are removed, never
// followed.
int remove_entry(const char* path, const struct stat*, int, FTW*) {
  ::remove(path);
  // Zero keeps nftw() going, so an entry that cannot be removed does not stop the rest.
  return 0;
}
}  // namespace

ScratchDir::~ScratchDir() { ::nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }

void ScratchDir::link(const std::string& name, const std::string& target) {
  if (::symlink(target.c_str(), (path_ + "/" + name).c_str()) != 0)
    throw BasicError(err::kPathFileAccess, "cannot link " + name + " to " + target);
}

}  // namespace gt
