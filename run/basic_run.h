// Running a generated program in PC-BASIC's text interface, with the drives
// and printers as the suite maps them.
//
// The interpreter is started in this terminal as
//   pcbasic -t --border=0 -q --sound=none --mount=A:<link A>,...
//           --current-device=X: --max-reclen=N --lpt1=FILE:<capture> ... PROGRAM
// where X: is the first drive from A: to E: holding the program (its sort
// program and the files it opens without a drive are there too).  Each
// drive is mounted through a link in a private folder, so whatever its path
// holds (a comma would split the mount list) reaches the interpreter as one
// directory; a drive whose directory is missing is left unmounted, so it is
// not ready, as in the suite.  The interpreter writes print files anew, so
// each printer goes to a capture file in the private folder, delivered after
// the run as the suite's own printer output: appended to LPTn.PRN on the
// current drive, or fed to the printer's command.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/handoff.h"
#include "platform/drives.h"
#include "platform/screen.h"

namespace gt {

class Devices;

/// The interpreter's command, as the user would type it.
inline constexpr const char* kBasicInterpreter = "pcbasic";
/// The longest record a table's files can have: every field a whole row.
inline constexpr int kLongestRecord = kMaxFields * kCols;

struct BasicRun {
  std::string problem;            // one line saying why it cannot run, or ""
  char drive = 0;                 // the drive holding the program
  std::string program;            // its file name there ("STOCK.BAS")
  std::vector<std::string> args;  // the interpreter's command line, its name first
  /// The links to make in the private folder first: (name, directory).
  std::vector<std::pair<std::string, std::string>> links;
};

/// The capture file of printer LPTn (n 1-3) in the private folder.
std::string capture_name(int unit);

/// Plans the run of the table program `name` ("STOCK", "stock" or
/// "STOCK.BAS") on the drives of `map`; `scratch` is the private folder
/// that holds the links "A" to "E" and the capture files.
BasicRun plan_basic_run(const DriveMap& map, std::string_view name, const std::string& scratch);

/// Delivers what the run printed: each capture file on `scratch` (the
/// private folder as a drive) goes to its printer through `devices`.
/// Returns one line per printer that refused it ("" when all went).
std::string deliver_printouts(Drives& scratch, Devices& devices);

}  // namespace gt
