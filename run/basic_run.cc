/*
 * Turns a program name and a drive map into a full interpreter command line, and later passes the
 * captured printer output on to the mapped printers. plan_basic_run starts nothing and makes no
 * links: it returns either a problem or the arguments with the links they depend on, which the
 * caller must create before the run. deliver_printouts belongs after the run, once the capture
 * files are written. Both use capture_name, so the files the interpreter is told to write are the
 * ones collected.
 */
#include "run/basic_run.h"

#include <cctype>
#include <memory>

#include "platform/basic_error.h"
#include "platform/devices.h"

namespace gt {
namespace {

// Must stay in order from A, because a letter's distance from 'A' is its index in map.dirs.
constexpr char kDriveLetters[] = "ABCDE";

// "stock" and "STOCK.BAS" both name STOCK.BAS; "" when it is no DOS name.
std::string program_name(std::string_view name) {
  std::string file(name);
  // toupper() is undefined for negative values, which a plain char above 0x7F can be.
  for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (file.find('.') == std::string::npos) file += ".BAS";
  return valid_dos_name(file) ? file : "";
}

// The program's file name as the drive holds it, or "" when it is not there.
std::string find_on(Drives& drives, char letter, const std::string& file) {
  std::string dos = std::string(1, letter) + ":" + file;
  if (!drives.ready(letter) || !drives.exists(dos)) return "";
  std::string host = drives.host_path(dos);
  return host.substr(host.rfind('/') + 1);
}

}  // namespace

std::string capture_name(int unit) { return "LPT" + std::to_string(unit) + ".OUT"; }

BasicRun plan_basic_run(const DriveMap& map, std::string_view name, const std::string& scratch) {
  BasicRun run;
  std::string file = program_name(name);
  if (file.empty()) {
    run.problem = '"';
    run.problem += std::string(name) + "\" is not a program name";
    return run;
  }
  Drives drives(map);
  std::string mounts;
  // The string_view leaves out the array's closing NUL, which would otherwise be tried as a drive.
  for (char letter : std::string_view(kDriveLetters)) {
    if (!drives.ready(letter)) continue;
    // Only the first hit counts, but the loop goes on because the later ready drives must be
    // mounted too.
    if (!run.drive) {
      run.program = find_on(drives, letter, file);
      if (!run.program.empty()) run.drive = letter;
    }
    if (!mounts.empty()) mounts += ',';
    std::string link(1, letter);
    mounts += link + ":" + scratch + "/" + link;
    run.links.emplace_back(link, map.dirs[letter - 'A']);
  }
  // The links may already be filled in here, so callers have to look at problem first.
  if (!run.drive) {
    run.problem = "there is no " + file + " on drives A: to E:";
    return run;
  }
  run.args = {kBasicInterpreter,
              "-t",
              "--border=0",
              "-q",
              "--sound=none",
              "--mount=" + mounts,
              std::string("--current-device=") + run.drive + ":",
              "--max-reclen=" + std::to_string(kLongestRecord)};
  for (int unit = 1; unit <= 3; ++unit) {
    run.args.push_back("--lpt" + std::to_string(unit) + "=FILE:" + scratch + "/" +
                       capture_name(unit));
  }
  run.args.push_back(std::string(1, run.drive) + ":" + run.program);
  return run;
}

std::string deliver_printouts(Drives& scratch, Devices& devices) {
  std::string problems;
  for (int unit = 1; unit <= 3; ++unit) {
    std::string device = "LPT" + std::to_string(unit) + ":";
    // The try is inside the loop so that a printer that refuses does not hold back the others.
    try {
      if (!scratch.exists(capture_name(unit))) continue;
      std::string bytes = scratch.read(capture_name(unit), SIZE_MAX);
      // An empty capture is skipped before the printer is opened, so a printer that was not used
      // sees nothing.
      if (bytes.empty()) continue;
      devices.open(device)->write(bytes);
    } catch (const BasicError& e) {
      problems += "the output for " + device + " could not be printed (error " +
                  std::to_string(e.code()) + ")\n";
    }
  }
  return problems;
}

}  // namespace gt
