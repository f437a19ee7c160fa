#include "gen1/gt_pass1.h"

#include <string>
#include <vector>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/stage.h"
#include "gen1/large_sort.h"
#include "gen1/pass1_input.h"
#include "gen1/skeleton.h"

namespace gt {

namespace {

// Failure locations shown on the error screens, one per step.
constexpr int kReadMonitor = 100;
constexpr int kReadDriverTable = 110;
constexpr int kReadTableVars = 120;
constexpr int kWriteWorkFile = 200;
constexpr int kWriteSortProgram = 300;
constexpr int kStartPass2 = 400;

constexpr const char* kWorkFile = "SUPER.EXM";
constexpr const char* kNextPass = "GT-PASS2.BIN";

std::string text_file(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

int run_gt_pass1(Platform& p) {
  Stage stage(p, ModuleInfo::stage("GT-PASS1", "02"));
  try {
    stage.hide_cursor();
    stage.set_display(stage.attempt(kReadMonitor, [&] { return read_monitor(p.drives); }));
    const DriverTable driver = stage.attempt(
        kReadDriverTable, [&] { return parse_driver_table(p.drives.read(kDriverFile)); });
    gen1::Pass1Input input;
    input.table = stage.attempt(kReadTableVars, [&] {
      TableVars t = parse_table_vars(p.drives.read(tb_var_file(driver.drive)));
      gen1::check_generable(t);
      return t;
    });
    input.print = driver.print;
    input.drive = driver.drive;
    input.cursor_stop = stage.display.cursor_stop;

    const std::string work = text_file(gen1::skeleton_lines(input));
    stage.attempt(kWriteWorkFile, [&] { p.drives.write_anew(driver.drive + kWorkFile, work); });
    if (input.table.large_model) {
      const std::string sort = text_file(gen1::large_sort_lines(input));
      stage.attempt(kWriteSortProgram,
                    [&] { p.drives.write_anew(driver.drive + input.table.name + "-S.BAS", sort); });
    }
    stage.attempt(kStartPass2, [&] { p.launcher.start(kNextPass); });
  } catch (const StageEnd&) {
  }
  return 1;
}

}  // namespace gt
