// Starting a program by name on the terminal, replacing the running one.
//
// A program is looked up beside the running executable, then on PATH, by
// its executable name (program_file_name) and by its name as given.  Nothing
// changes on the screen until the program is found.  A program built on this
// backend is handed the terminal as it is (no visible change); any other
// program gets the terminal as the shell had it.  A start that fails leaves
// the caller running with the terminal as before, and is error 53.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/launcher.h"
#include "platform/terminal/terminal_console.h"

namespace gt::term {

/// The executable for `dos_name`: the first of dirs x {program_file_name,
/// the name as given} that is an executable regular file.
std::optional<std::string> find_program(const std::string& dos_name,
                                        const std::vector<std::string>& dirs);

/// The running executable's directory, then the elements of $PATH.
std::vector<std::string> program_dirs();

class TerminalLauncher : public Launcher {
 public:
  explicit TerminalLauncher(TerminalConsole& console) : console_(console) {}
  [[noreturn]] void start(const std::string& dos_name) override;

 private:
  TerminalConsole& console_;
};

}  // namespace gt::term
