// The disk command prompt.  Names go through Drives, which keeps every
// name inside its drive's directory.
#include "define/disk_command.h"

#include <string>
#include <vector>

namespace gt {

namespace {

constexpr std::size_t kNameWidth = 13;
constexpr std::size_t kNamesPerRow = 6;

void say(Screen& screen, const std::string& text) {
  screen.print(text);
  screen.newline();
}

/// FILES: the names of the matching files, six to a row.
void list_files(Drives& drives, Screen& screen, const std::string& pattern) {
  std::vector<std::string> names = drives.list(pattern.empty() ? "*.*" : pattern);
  screen.newline();
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string cell = names[i];
    cell.resize(kNameWidth, ' ');
    screen.print(cell);
    if (i % kNamesPerRow == kNamesPerRow - 1 || i + 1 == names.size()) screen.newline();
  }
  screen.newline();
}

}  // namespace

void disk_command_prompt(Stage& stage) {
  Screen& screen = stage.screen;
  Drives& drives = stage.platform.drives;
  for (;;) {
    screen.color(14, 0, 0);
    screen.cls();
    for (;;) {
      screen.color(10);
      screen.newline();
      screen.print("{B1.000} Enter Disk Command or 'Q' to Quit -");
      std::string command = stage.entry({true, false});
      screen.color(14);
      screen.newline();
      screen.newline();
      if (command.empty()) break;
      if (command.back() == ':') command += "*.*";
      std::size_t blank = command.find(' ');
      std::string argument = blank == std::string::npos ? "" : command.substr(blank + 1);
      const char letter = command.front();
      if (letter == 'Q') return;
      try {
        if (letter == 'K') {
          drives.remove(argument);
          say(screen, "Ok.");
          continue;
        }
        if (command == "EXIT") throw ExitCommand{};
        if (letter == 'F') {
          list_files(drives, screen, argument);
          say(screen, "Ok.");
          continue;
        }
      } catch (const BasicError&) {
        // any failure of a command is reported alike
      }
      say(screen, "Command Error.");
      stage.beep();
    }
  }
}

}  // namespace gt
