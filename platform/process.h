// Running another program as a child in this terminal, and a private
// scratch folder for what is handed to it.
//
// run_and_wait() is what a shell does for a foreground command: the child
// gets the terminal as it is, and Ctrl-C or Ctrl-\ typed meanwhile go to the
// child only (this process ignores them until the child ends).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gt {

/// Starts argv[0] (looked up on PATH when it holds no '/') with `argv` and
/// waits for it.  Its exit status (128 + n when signal n ended it), or
/// nullopt when it could not be started.
std::optional<int> run_and_wait(const std::vector<std::string>& argv);

/// A new folder only this user can reach, removed with everything in it
/// when the object goes (links in it are removed, not followed).
class ScratchDir {
 public:
  /// Made in $TMPDIR (else /tmp); BasicError(75) when that fails.
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  /// Makes `name` in the folder a symbolic link to `target`.
  void link(const std::string& name, const std::string& target);

 private:
  std::string path_;
};

}  // namespace gt
