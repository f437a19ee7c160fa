/*
 * Runs the pass as a straight line of steps: the facts are read, the program texts are built from
 * them, and the next pass is started after the writes. Each step passes its own location number on
 * for the error screen. A StageEnd thrown by a step skips the rest, so a stage ended at a write
 * does not hand over.
 */
#include "gen1/gt_pass1.h"

#include <string>
#include <vector>

#include "common/display_config.h"
#include "common/generation_input.h"
#include "common/handoff.h"
#include "common/stage.h"
#include "common/table_facts.h"
#include "common/text_values.h"
#include "gen1/large_sort.h"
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

constexpr const char* kNextPass = "GT-PASS2.BIN";

}  // namespace

int run_gt_pass1(Platform& p) {
  Stage stage(p, ModuleInfo::stage("GT-PASS1", "02"));
  try {
    stage.hide_cursor();
    const GenerationInput input =
        read_generation_input(stage, {kReadMonitor, kReadDriverTable, kReadTableVars});

    // The text is built before the attempt, so a retried write puts out the same bytes.
    const std::string work = text_lines(gen1::skeleton_lines(input));
    stage.attempt(kWriteWorkFile, [&] { p.drives.write_anew(input.drive + kWorkFile, work); });
    if (input.table.large_model) {
      const std::string sort = text_lines(gen1::large_sort_lines(input));
      stage.attempt(kWriteSortProgram, [&] {
        p.drives.write_anew(input.drive + sort_program_file(input.table.name), sort);
      });
    }
    stage.attempt(kStartPass2, [&] { p.launcher.start(kNextPass); });
  } catch (const StageEnd&) {
  }
  return 1;
}

}  // namespace gt
