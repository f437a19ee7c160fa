/*
 * Runs the second pass as one stage: it reads the inputs, generates the code in memory, shows each
 * section while collecting its lines, and then writes the results. Disk steps and the final start
 * go through stage.attempt with their own location number, which the error screen shows. The order
 * matters at the end, where the full table variables are replaced just before the next program
 * starts.
 */
#include "gen2/gt_pass2.h"

#include <string>

#include "common/generation_input.h"
#include "common/handoff.h"
#include "common/stage.h"
#include "common/table_facts.h"
#include "common/text_values.h"
#include "gen2/pass2_code.h"

namespace gt {

namespace {

// Failure locations shown on the error screens, one per step.
constexpr int kReadMonitor = 100;
constexpr int kReadDriverTable = 110;
constexpr int kReadTableVars = 120;
constexpr int kReadWorkFile = 130;
constexpr int kWriteWorkFile = 200;
constexpr int kWriteTableParams = 210;
constexpr int kWriteSortProgram = 300;
constexpr int kWriteListVars = 310;
constexpr int kStartList = 400;

constexpr const char* kNextPass = "GT-LIST.BIN";
constexpr int kProgressRow = 21;
constexpr int kNumberColumn = 75;
constexpr const char* kComplete = "Source Code Generation Complete. ";

}  // namespace

int run_gt_pass2(Platform& p) {
  Stage stage(p, ModuleInfo::stage("GT-PASS2", "03"));
  try {
    stage.hide_cursor();
    const GenerationInput input =
        read_generation_input(stage, {kReadMonitor, kReadDriverTable, kReadTableVars});
    const std::string work_file = input.drive + kWorkFile;
    std::string work = stage.attempt(kReadWorkFile, [&] { return p.drives.read(work_file); });
    const gen2::Pass2Code code = gen2::pass2_code(input);

    for (const gen2::Section& section : code.sections) {
      stage.at(kProgressRow, 1, 14, section.title);
      stage.screen.color(10);
      for (int number : section.numbers) {
        // Each number lands on the same column and replaces the one before; five digits, as in
        // 00090, leave no remains of a longer number.
        stage.at(kProgressRow, kNumberColumn, -1, zero_filled(number, 5));
      }
      if (section.pause) stage.pause();
      work += text_lines(section.lines);
    }
    // The text holds the first pass's lines and the new ones together, so a retry rewrites the
    // same bytes and cannot append the sections twice.
    stage.attempt(kWriteWorkFile, [&] { p.drives.write_anew(work_file, work); });
    const std::string& name = input.table.name;
    stage.attempt(kWriteTableParams, [&] {
      p.drives.write_anew(input.drive + table_params_file(name), code.table_params);
    });
    // For the Large model no sort program is written here.
    if (!input.table.large_model) {
      const std::string sort = text_lines(gen2::normal_sort_lines(input));
      stage.attempt(kWriteSortProgram,
                    [&] { p.drives.write_anew(input.drive + sort_program_file(name), sort); });
    }

    stage.at(kProgressRow, 1, 14, kComplete);
    stage.beep();
    stage.at(kProgressRow, kNumberColumn, 10, "*Exec");
    stage.pause();
    const std::string short_form = format_list_vars({input.table.list_flag, name});
    // The full table variables are gone from disk after this write, so whatever needs them must be
    // read or written earlier.
    stage.attempt(kWriteListVars,
                  [&] { p.drives.write_anew(tb_var_file(input.drive), short_form); });
    stage.attempt(kStartList, [&] { p.launcher.start(kNextPass); });
  } catch (const StageEnd&) {
  }
  // A caught StageEnd falls through to here too, so the value does not tell a finished pass from
  // an ended one.
  return 1;
}

}  // namespace gt
