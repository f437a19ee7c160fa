/*
 * Parses the gt-table command line, loads the named table and either checks it or exports it.
 * Arguments are settled completely before a file is touched, and the first mistake ends the run
 * with one message. After loading, a TableView over the files serves both commands: check prints
 * its findings, while export streams rows and then lists on the error text what was left out. A
 * TableError from any of these steps becomes one message and status 2.
 */
#include "table/gt_table.h"

#include <cctype>

#include "common/handoff.h"
#include "common/table_facts.h"
#include "table/table_check.h"
#include "table/table_export.h"
#include "table/table_load.h"
#include "table/table_view.h"

namespace gt::table {
namespace {

constexpr const char* kUsage =
    "usage: gt-table check NAME\n"
    "       gt-table export NAME [--all]\n"
    "\n"
    "Run in the folder of NAME.TPM and NAME.BAS; the table's files NAME.DAT,\n"
    "NAME.KEY and NAME.PNT are read on the working drive NAME.CFG names (else the\n"
    "program's development drive), through the drive map DRIVES.CFG.  Nothing is\n"
    "written.\n"
    "\n"
    "  check   one finding a line on standard output for every way the files\n"
    "          break the table's rules; exit 0 when sound, 1 with findings\n"
    "  export  every live row in key order as CSV on standard output; --all\n"
    "          adds the unsorted and deleted entries in index order with a\n"
    "          Status column; exit 1 when a row's data record is missing\n"
    "\n"
    "Exit 2 when the arguments or the files cannot be used.\n";

// The parsed command line; the name stays as typed until the table is loaded, so messages quote
// what the user wrote.
struct Command {
  std::string action;
  std::string name;
  bool all = false;
};

// Adds the message and returns the status as well, so a caller can leave with a single return.
int usage_error(std::string& err, const std::string& what) {
  err += "gt-table: " + what + " (gt-table --help for usage)\n";
  return kUnusable;
}

std::string upper(std::string s) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 7F can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int run_gt_table(const std::vector<std::string>& args, Drives& drives, const Sink& out,
                 std::string& err) {
  // Help is recognised only as the sole argument; "check --help" is refused as an unknown option.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out(kUsage);
    return kSound;
  }
  if (args.empty()) return usage_error(err, "no command");
  Command c{args[0], "", false};
  if (c.action != "check" && c.action != "export") {
    return usage_error(err, "unknown command \"" + c.action + "\"");
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    // With check, --all fails this test and falls to the next branch, which reports it as unknown
    // for that command.
    if (args[i] == "--all" && c.action == "export") {
      c.all = true;
    } else if (!args[i].empty() && args[i][0] == '-') {
      return usage_error(err, "unknown option \"" + args[i] + "\" for " + c.action);
    } else if (c.name.empty()) {
      c.name = args[i];
    } else {
      return usage_error(err, "more than one table name");
    }
  }
  if (c.name.empty()) return usage_error(err, c.action + " needs a table name");
  // The name becomes part of file names, so something like "../ETC" has to be stopped before
  // load_table.
  if (!valid_program_name(c.name)) {
    return usage_error(err, "\"" + c.name + "\" is not a table program name (1 to 6 characters)");
  }
  try {
    // Capitals here let "stock" find the files of STOCK.
    TableFiles files = load_table(drives, upper(c.name));
    TableView view(files);
    if (c.action == "check") {
      std::vector<Finding> findings = check_table(view);
      for (const Finding& f : findings) out(finding_line(f) + "\n");
      return findings.empty() ? kSound : kFindings;
    }
    // The check command reports unreadable counters as a finding with status 1; an export cannot
    // go on without them and ends with status 2.
    if (!view.counters_readable()) {
      throw TableError(files.drive + pointer_file(files.name) +
                       ": the counters do not read as numbers (see gt-table check)");
    }
    std::vector<std::string> left_out = export_csv(view, c.all, out);
    // The rows that could be exported have already gone to out, so these lines come in addition to
    // a usable CSV.
    for (const std::string& line : left_out) err += "gt-table: " + line + "\n";
    return left_out.empty() ? kSound : kFindings;
  } catch (const TableError& e) {
    err += std::string("gt-table: ") + e.what() + "\n";
    return kUnusable;
  }
}

}  // namespace gt::table
