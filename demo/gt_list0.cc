/*
 * Reads the monitor settings and a demonstration program, sorts the program's lines, shows them
 * and waits for Space. The text goes from the drive into one line store, which has to be filled
 * and sorted before the lines are shown from it. The flow records a location before each step, so
 * that a BASIC error thrown on the way is reported with that place on a single fatal display, and
 * the run then returns 1 instead of 0.
 */
#include "demo/gt_list0.h"

#include <string>

#include "common/display_config.h"
#include "common/stage.h"
#include "common/text_values.h"
#include "list/converter_screen.h"
#include "list/line_sort.h"
#include "list/line_store.h"
#include "platform/basic_error.h"

namespace gt {

namespace {

// Failure locations shown on the error display, one per step.
constexpr int kReadMonitor = 100;
constexpr int kReadProgram = 200;
constexpr int kSortLines = 300;
constexpr int kShowLines = 400;

class DemoLister {
 public:
  explicit DemoLister(Platform& p)
      : p_(p),
        module_(ModuleInfo::stage("GT-LIST0", "04", "...")),
        stage_(p, module_),
        pages_(p.console) {}

  int run() {
    try {
      flow();
    } catch (const BasicError& e) {
      fatal(e);
      return 1;
    }
    return 0;
  }

 private:
  void flow() {
    location_ = kReadMonitor;
    stage_.display = derive_display(read_monitor(p_.drives), false);
    pages_.title_page();
    location_ = kReadProgram;
    const std::string program = p_.drives.read(kDemoProgramFile);
    pages_.read_lines(program, store_);
    pages_.statistics(store_.size());
    location_ = kSortLines;
    line_sort(store_);
    location_ = kShowLines;
    // Positions count from 1. An empty store shows no line and goes straight on to the final
    // screen.
    for (int position = 1; position <= store_.size(); ++position) pages_.show(store_, position);
    final_screen();
  }

  void final_screen() {
    Screen& screen = p_.screen();
    pages_.finished();
    screen.color(15, 1);
    for (int i = 0; i < 3; ++i) screen.newline();
    screen.locate(0, 20);
    screen.print("Press [Space] to continue .... ");
    screen.color(-1, 0);
    // Drops keys typed ahead, so that an earlier Space does not answer the prompt.
    stage_.flush_keys();
    while (p_.console.wait_key() != " ") stage_.beep();
    screen.locate(21, 1);
    screen.color(-1, 0);
  }

  // The reduced error display: the title frame with the demonstration's
  // name, the error line and the fatal branch, then P.
  void fatal(const BasicError& e) {
    Screen& screen = p_.screen();
    stage_.title_frame();
    stage_.at(4, 26, 15, "[ Vardellion Demo Rev 1.2 (A) ]");
    // Error 71 while the program is read gives "071" here and "00200" for the location.
    const std::string number = zero_filled(e.code(), 3);
    const std::string location = zero_filled(location_, 5);
    screen.color(10);
    screen.locate(11, 1);
    stage_.beep();
    screen.print(module_.error_text + number + ":" + location + "]");
    stage_.at(8, 31, 14, "( Fatal Error )");
    stage_.at(13, 1, -1, module_.fatal_text + number + " At Line Number: " + location);
    stage_.at(15, 1, 12, "*** Press 'P' to Proceed -");
    screen.newline();
    while (converter_key(stage_, 12) != "P") stage_.beep();
    screen.color(15);
    screen.newline();
  }

  Platform& p_;
  // Declared before stage_, which is constructed from it.
  const ModuleInfo module_;
  Stage stage_;
  ConverterScreen pages_;
  LineStore store_;
  // Still holds the last step begun when run catches an error; the final screen counts as part of
  // kShowLines.
  int location_ = 0;
};

}  // namespace

int run_gt_list0(Platform& platform) { return DemoLister(platform).run(); }

}  // namespace gt
