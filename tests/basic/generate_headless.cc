// Generates a table's programs without a terminal, for the interpreter
// tests: the table screen and the options are given as a user would enter
// them, the definition stage's own analysis and writers make the hand-off
// files (DRIVER.TBL, N.TSC, TB-VAR.TRN, MONITOR.SYS) in FOLDER, and the
// real chain GT-PASS1 -> GT-PASS2 -> GT-LIST runs there headless, every
// drive and the current drive being FOLDER.
//
//   gt-generate-headless FOLDER [--stop-after pass0|pass1|pass2|list]
//     --name N [--heading TEXT] [--heading-colour C] [--border C]
//     --line C:TEXT ... (screen lines 1 to 18 in order; "14:" is empty)
//     [--relational] [--dates] [--european] [--large] [--devices] [--list]
//     [--unit U] [--width W] [--clear K] [--skip S] [--one-per-line]
//     [--mono] [--drive D:]
//
// On success the status is 0 and standard output holds the table's facts
// as the definition stage found them, one "name value" a line: key_type,
// key_width, max_records, max_rows, record_width, data_width,
// heading_column, fields, and per field "field N LABEL|IMAGE|START".  A
// screen the designer would refuse, a stage that does not hand over, or a
// stage that waits for a key, is status 1 with the reason (and the screen)
// on standard error.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/table_facts.h"
#include "define/definition.h"
#include "gen1/gt_pass1.h"
#include "gen2/gt_pass2.h"
#include "list/gt_list.h"
#include "platform/fake/headless.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return 1;
}

struct Args {
  std::string folder;
  std::string stop_after = "list";
  gt::Definition def;
  bool mono = false;
  int lines = 0;
};

bool parse(int argc, char** argv, Args& a, std::string& why) {
  if (argc < 2) {
    why = "usage: gt-generate-headless FOLDER --name N --line C:TEXT ... (see the source)";
    return false;
  }
  a.folder = argv[1];
  gt::Definition& d = a.def;
  gt::Options& o = d.options;
  gt::PrintParams& pp = d.driver.print;
  const std::map<std::string, int*> numbers = {{"--heading-colour", &d.screen.heading_colour},
                                               {"--border", &d.screen.border_colour},
                                               {"--unit", &pp.unit},
                                               {"--width", &pp.line_length},
                                               {"--clear", &pp.clear_code},
                                               {"--skip", &pp.skip_line}};
  const std::map<std::string, int*> flags = {
      {"--relational", &o.relational}, {"--dates", &o.date_search},    {"--european", &o.european},
      {"--large", &o.large_model},     {"--devices", &o.devices_flag}, {"--list", &o.list_flag}};
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (flags.count(arg)) {
      // the hand-off file's flags: -1 for the options, 1 for the others
      *flags.at(arg) = arg == "--devices" || arg == "--list" ? 1 : -1;
    } else if (arg == "--one-per-line") {
      pp.format = 1;
    } else if (arg == "--mono") {
      a.mono = true;
    } else if (!has_value) {
      why = "missing value after " + arg;
      return false;
    } else if (numbers.count(arg)) {
      *numbers.at(arg) = std::atoi(argv[++i]);
    } else if (arg == "--name") {
      o.name = o.data_name = argv[++i];
    } else if (arg == "--heading") {
      d.screen.heading = argv[++i];
    } else if (arg == "--drive") {
      d.driver.drive = argv[++i];
    } else if (arg == "--stop-after") {
      a.stop_after = argv[++i];
    } else if (arg == "--line") {
      const std::string line = argv[++i];
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos || a.lines >= gt::kScreenLines) {
        why = "bad --line " + line;
        return false;
      }
      d.screen.line_colour[a.lines] = std::atoi(line.substr(0, colon).c_str());
      d.screen.line_text[a.lines] = line.substr(colon + 1);
      ++a.lines;
    } else {
      why = "unknown argument " + arg;
      return false;
    }
  }
  if (!gt::valid_program_name(o.name)) {
    why = "bad or missing --name";
    return false;
  }
  return true;
}

void print_facts(const gt::TableVars& t) {
  std::printf("key_type %d\nkey_width %d\nmax_records %d\nmax_rows %d\n", t.key_type, t.key_width,
              t.max_records, gt::max_rows(t));
  std::printf("record_width %d\ndata_width %d\nheading_column %d\nfields %zu\n",
              gt::record_width(t.fields), gt::data_width(t), t.heading_column, t.fields.size());
  int start = 0;
  for (std::size_t f = 0; f < t.fields.size(); ++f) {
    std::printf("field %zu %s|%s|%d\n", f + 1, t.fields[f].label.c_str(), t.fields[f].image.c_str(),
                start);
    start += static_cast<int>(t.fields[f].image.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  std::string why;
  if (!parse(argc, argv, a, why)) return fail(why);
  if (auto error = gt::analyse_definition(a.def)) return fail(*error);
  const gt::TableVars vars = gt::table_vars(a.def);

  gt::fake::HeadlessPlatform h(gt::DriveMap::all_on(a.folder));
  h.console.mono = a.mono;
  try {
    h.drives.write_anew("MONITOR.SYS", gt::format_monitor({a.mono ? -1 : 0, 0}));
    for (const auto& [name, bytes] : gt::handoff_files(a.def)) h.drives.write_anew(name, bytes);
  } catch (const std::exception& e) {
    return fail(std::string("writing the hand-off files: ") + e.what());
  }

  const std::vector<std::pair<std::string, gt::Program>> chain = {
      {"pass1", gt::run_gt_pass1}, {"pass2", gt::run_gt_pass2}, {"list", gt::run_gt_list}};
  const std::vector<std::string> next = {"GT-PASS2.BIN", "GT-LIST.BIN", ""};
  h.launcher.available = {"GT-PASS2.BIN", "GT-LIST.BIN"};
  if (a.stop_after != "pass0") {
    for (std::size_t i = 0; i < chain.size(); ++i) {
      try {
        const gt::fake::RunResult r = h.run(chain[i].second);
        if (r.started != next[i]) {
          return fail(chain[i].first + " did not hand over:\n" + h.console.dump());
        }
      } catch (const gt::fake::ScriptEnded& e) {
        return fail(chain[i].first + " waits for a key: " + e.what() + "\n" + h.console.dump());
      }
      if (chain[i].first == a.stop_after) break;
    }
  }
  print_facts(vars);
  return 0;
}
