// Starting a program by name, replacing the running one.
#pragma once

#include <string>

namespace gt {

class Launcher {
 public:
  virtual ~Launcher() = default;
  /// Starts the program `dos_name` ("GT-PASS1.BIN", "GT-BOOT", "HELLO").
  /// It does not return when the start succeeds; a program that cannot be
  /// found is BasicError(53).  The screen goes over to the new program.
  [[noreturn]] virtual void start(const std::string& dos_name) = 0;
};

/// The executable name for a DOS program name: ".BIN" dropped, lower case.
std::string program_file_name(const std::string& dos_name);

}  // namespace gt
