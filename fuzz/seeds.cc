// Writes the seed inputs of the fuzz targets, every one made by the suite
// itself: the definition stage's writers make the hand-off files of a few
// tables, and the generation passes run headless on them for the work file
// SUPER.EXM and the short TB-VAR.TRN that GT-LIST reads.
//
//   gt-fuzz-seeds DIR    writes DIR/TARGET/TABLE for each fuzz target
//
// The status is 1, with the reason on standard error, when a table is
// refused or a pass does not hand over.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/table_facts.h"
#include "define/definition.h"
#include "fuzz/fuzz_support.h"
#include "gen1/gt_pass1.h"
#include "gen2/gt_pass2.h"
#include "platform/fake/headless.h"

namespace {

struct SeedTable {
  gt::Definition def;
  gt::DisplayConfig monitor;
};

// A table named `name` with these screen lines, options left as new.
gt::Definition table(const std::string& name, const std::vector<std::string>& lines) {
  gt::Definition d;
  d.screen.heading = name + " TABLE";
  d.screen.heading_colour = 14;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    d.screen.line_colour[i] = 10 + static_cast<int>(i % 6);
    d.screen.line_text[i] = lines[i];
  }
  d.options.name = d.options.data_name = name;
  return d;
}

std::map<std::string, SeedTable> seed_tables() {
  std::map<std::string, SeedTable> tables;

  gt::Definition stock = table(
      "STOCK", {"PART NUMBER >######", "DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX", "PRICE ?####.##"});
  stock.options.relational = -1;
  stock.options.list_flag = 1;
  stock.driver.print.unit = 2;
  stock.driver.print.clear_code = 12;
  tables["STOCK"] = {stock, {}};

  gt::Definition parts =
      table("PARTS", {"CODE >XXXXXXXX", "", "NAME ?AAAAAAAAAAAAAAAA", "ON HAND ?####",
                      "COST ?$$$$.##", "NOTE ?XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"});
  parts.options.large_model = -1;
  parts.options.relational = -1;
  parts.options.date_search = -1;
  parts.options.european = -1;
  parts.options.devices_flag = 1;
  parts.driver.drive = "C:";
  parts.driver.print.format = 1;
  parts.driver.print.line_length = 132;
  tables["PARTS"] = {parts, {-1, 45056}};

  std::vector<std::string> lines = {"NUMBER >####"};
  for (char c = 'B'; lines.size() < static_cast<std::size_t>(gt::kScreenLines); ++c) {
    lines.push_back(std::string("FIELD ") + c + " ?XXXXXXXXXXXX.##");
  }
  tables["WIDE"] = {table("WIDE", lines), {}};
  return tables;
}

void put(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "gt-fuzz-seeds: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: gt-fuzz-seeds DIR");
  const std::filesystem::path dir = argv[1];
  for (auto& [name, seed] : seed_tables()) {
    gt::Definition& d = seed.def;
    if (auto error = gt::analyse_definition(d)) return fail(name + ": " + *error);
    const std::string driver = gt::format_driver_table(d.driver);
    const std::string vars = gt::format_table_vars(gt::table_vars(d));
    const std::string monitor = gt::format_monitor(seed.monitor);
    put(dir / "monitor_fuzz" / name, monitor);
    put(dir / "driver_table_fuzz" / name, driver);
    put(dir / "table_screen_fuzz" / name, gt::format_table_screen(gt::saved_screen(d)));
    put(dir / "table_vars_fuzz" / name, vars);
    put(dir / "gt_pass1_fuzz" / name, gt::fuzz::pack({driver, vars, monitor}));

    gt::fake::HeadlessPlatform h;
    for (const auto& [file, bytes] : gt::handoff_files(d)) h.drives.write_anew(file, bytes);
    h.drives.write_anew(gt::kMonitorFile, monitor);
    h.launcher.available = {"GT-PASS2.BIN", "GT-LIST.BIN"};
    if (h.run(gt::run_gt_pass1).started != "GT-PASS2.BIN") return fail(name + ": GT-PASS1");
    put(dir / "work_file_fuzz" / (name + "-PASS1"), h.file(gt::kWorkFile));
    if (h.run(gt::run_gt_pass2).started != "GT-LIST.BIN") return fail(name + ": GT-PASS2");
    const std::string work = h.file(gt::kWorkFile);
    const std::string list_vars = h.file(gt::kTbVarFile);
    put(dir / "work_file_fuzz" / name, work);
    put(dir / "list_vars_fuzz" / name, list_vars);
    put(dir / "gt_list_fuzz" / name, gt::fuzz::pack({driver, list_vars, monitor, work}));
  }
  return 0;
}
