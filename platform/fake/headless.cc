/*
 * Runs whole programs in a test process without a terminal, real waiting or real program starts.
 * run() hands the program a platform whose parts all belong to one object; keys come from two
 * queues, with typed-ahead keys first. Two exceptions unwind the program: one ends a wait that no
 * key can satisfy, the other carries the name of the next program back to run(). The file helpers
 * go straight to the temporary directory, so armed faults don't touch them.
 */
#include "platform/fake/headless.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/basic_error.h"
#include "platform/keys.h"

namespace gt::fake {

int error_of(const std::function<void()>& step) {
  try {
    // Only BASIC errors become numbers; any other exception, such as the end of the script, passes
    // through and fails the test.
    step();
  } catch (const BasicError& e) {
    return e.code();
  }
  return 0;
}

void ScriptedConsole::type(std::string_view chars) {
  for (char c : chars) script_.emplace_back(1, c);
}

void ScriptedConsole::key(const std::string& k) { script_.push_back(k); }

void ScriptedConsole::press(int scan) { script_.push_back(key::extended(scan)); }

void ScriptedConsole::type_ahead(std::string_view chars) {
  for (char c : chars) ahead_.emplace_back(1, c);
}

std::string ScriptedConsole::next_key(bool wait) {
  if (wait) {
    const Screen& s = screen();
    // Recorded before a key is taken, so a wait that ends the script is included.
    waits.push_back({s.cursor_visible(), s.cursor_start(), s.cursor_stop(), s.row(), s.col()});
  }
  // A single look without waiting sees only keys typed ahead; a program that
  // keeps polling gets the next scripted key on its second look.
  if (!wait && ahead_.empty() && !std::exchange(looked_, true)) return {};
  // A delivered key restarts the count: polling with scripted keys gives nothing, a key, nothing,
  // a key.
  looked_ = false;
  auto& q = !ahead_.empty() ? ahead_ : script_;
  if (q.empty()) {
    if (!wait) return {};
    throw ScriptEnded("the program waits for a key the script does not have; screen:\n" + dump());
  }
  std::string k = q.front();
  q.pop_front();
  return k;
}

std::string ScriptedConsole::dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    std::string line = screen().row_text(r);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (r < 10) out += ' ';
    out += std::to_string(r) + "|" + line + "\n";
  }
  return out;
}

void RecordingLauncher::start(const std::string& dos_name) {
  if (!available.count(dos_name)) throw BasicError(err::kFileNotFound);
  throw ProgramStarted{dos_name};
}

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(DriveMap{}) {}

// A map without a current directory counts as no map. Members are built in the order of the class,
// so the drives exist before the devices and the clock that use them.
HeadlessPlatform::HeadlessPlatform(DriveMap map)
    : drives(map.current.empty() ? DriveMap::all_on(tmp_.path()) : map, &faults),
      devices(drives, console.screen()),
      host_seconds(1797935400),  // 12-22-2026 10:30:00
      clock(drives, [this] { return host_seconds; }),
      platform{console, drives, devices, clock, launcher} {}

RunResult HeadlessPlatform::run(Program program) {
  RunResult result;
  try {
    result.status = program(platform);
  } catch (const ProgramStarted& started) {
    // The status stays 0 here, as the program never returned one.
    result.started = started.name;
  }
  return result;
}

std::string HeadlessPlatform::file(const std::string& host_name) const {
  std::ifstream in(std::filesystem::path(tmp_.path()) / host_name, std::ios::binary);
  if (!in) throw std::runtime_error("no file " + host_name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool HeadlessPlatform::has_file(const std::string& host_name) const {
  return std::filesystem::exists(std::filesystem::path(tmp_.path()) / host_name);
}

void HeadlessPlatform::put_file(const std::string& host_name, std::string_view bytes) const {
  std::ofstream out(std::filesystem::path(tmp_.path()) / host_name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gt::fake
