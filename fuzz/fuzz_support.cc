/*
 * Joins files into one NUL-separated input and lays them out again on a headless machine, where
 * running out of scripted keys counts as a normal end.
 */
#include "fuzz/fuzz_support.h"

#include "platform/fake/headless.h"

namespace gt::fuzz {

std::string pack(const std::vector<std::string>& files) {
  std::string bytes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) bytes += '\0';
    bytes += files[i];
  }
  return bytes;
}

void run_headless(Program program, const std::vector<std::string>& names, std::string_view input) {
  fake::HeadlessPlatform h;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names, the input "A\0B" gives A to the first file and B to the second; the third
    // is not created.
    std::size_t end = i + 1 < names.size() ? input.find('\0') : std::string_view::npos;
    h.put_file(names[i], input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  h.launcher.available = {"GT-PASS2.BIN", "GT-LIST.BIN"};
  h.console.type("\rP");
  try {
    h.run(program);
  } catch (const fake::ScriptEnded&) {
  }
}

}  // namespace gt::fuzz
