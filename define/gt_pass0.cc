// GT-PASS0's course from start-up to hand-over.  Each fallible step runs
// through the stage handler at a fixed location, so a disk fault is retried
// after Return and the error screens name the same step on every run.
#include "define/gt_pass0.h"

#include <string>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/stage.h"
#include "define/definition.h"
#include "define/designer.h"
#include "define/disk_command.h"
#include "define/options.h"
#include "define/print_params.h"
#include "define/report.h"
#include "define/saved_screen.h"
#include "define/template_editor.h"
#include "platform/keys.h"

namespace gt {

namespace {

// Failure locations shown on the error screens.
constexpr int kLocReadMonitor = 100;
constexpr int kLocReadDriver = 110;
constexpr int kLocRestart = 300;
// The numbers from here on rise in the order generate() runs its steps, so the location on an
// error screen tells which files were already written.
constexpr int kLocWriteDriver = 900;
constexpr int kLocWriteScreen = 910;
constexpr int kLocWriteVars = 920;
constexpr int kLocStartPass1 = 930;

// DRIVER.TBL is two short lines; anything far larger is damaged.
constexpr std::size_t kDriverFileLimit = 4096;

// Holds the one table definition that the questions, the designer, the options and the generation
// work on in turn. designer_ is declared last because members are constructed in that order and it
// is handed stage_ and def_.
class Pass0 {
 public:
  explicit Pass0(Platform& p)
      : p_(p), stage_(p, ModuleInfo::stage("GT-PASS0", "01")), designer_(stage_, def_) {}

  // The steps run in a fixed order, since each works on what the earlier ones left in def_. A step
  // deep in the course ends the stage by throwing: StageEnd gives 1 and ExitCommand gives 0, and
  // in both cases the steps after it are skipped.
  int run() {
    try {
      start_up();
      choose_table_screen();
      development_drive();
      print_parameter_screen(stage_, def_.driver.print);
      define_table();
      generate();
    } catch (const StageEnd&) {
      return 1;
    } catch (const ExitCommand&) {
      return 0;
    }
    return 0;
  }

 private:
  /// Where the designer's screen goes next.
  enum class Step { kRedraw, kHeading, kLineNumber, kOptions, kStatistics, kRestart };
  /// What a full redraw leads to.
  enum class Phase { kDesign, kOptions, kStatistics };

  void start_up() {
    Screen& screen = stage_.screen;
    screen.cursor(false);
    assign_soft_keys(p_.console);
    // The monitor settings come before banner(), so the banner is already drawn with them, and a
    // failure here shows up before the first question.
    stage_.set_display(stage_.attempt(kLocReadMonitor, [&] { return read_monitor(p_.drives); }));
    add_device_cases(stage_);
    banner();
    def_ = Definition{};
    stage_.at(22, 33, 12, "[Please Wait]");
    stage_.hide_cursor();
    def_.driver = stage_.attempt(kLocReadDriver, [&] {
      try {
        return parse_driver_table(p_.drives.read(kDriverFile, kDriverFileLimit));
      } catch (const BasicError& e) {
        // A missing file and one that ends too soon mean the defaults, as on a first run. Other
        // disk errors go on to attempt(), which handles them under location 110.
        if (e.code() != err::kFileNotFound && e.code() != err::kInputPastEnd) throw;
        return DriverTable{};
      }
    });
  }

  void banner() {
    stage_.title_frame();
    stage_.at(7, 1, 14, "An Vardellion Facility For The 8086/8088 & 80186/80286 Microprocessors.");
    stage_.at(9, 1, 14, "Subsystem: Table Applications Development.");
    stage_.at(10, 1, 14, "Level 2 [128K] (80 col).");
    stage_.at(11, 1, 14, "Current Revision: 1.2 (A).");
    stage_.at(12, 1, 14, "Release Date: 04/15/85.");
    stage_.at(13, 1, 14, "(C) Copyright 1985.  All Rights Reserved.");
    stage_.at(18, 1, 14, "This Program is Licensed For Use on One Computer System Only.");
    stage_.at(20, 1, 14, "Copying or Distributing This Program Without Permission is Prohibited.");
    stage_.at(15, 1, 14, "Press 'P' to Proceed -");
    while (stage_.single_key() != 'P') stage_.beep();
  }

  /// {B1.010} to {B1.030}: a new table, or a saved table screen loaded.
  void choose_table_screen() {
    // Each refused answer goes back to the top of this loop, where the frame is drawn again and
    // {B1.010} is asked anew, even when only the name was wrong.
    for (;;) {
      stage_.title_frame();
      stage_.at(7, 1, -1, "{B1.010} Are You Updating an Existing Table Screen ?");
      char k = stage_.echoed_key();
      if (k == 'N') return;
      if (k != 'Y') {
        stage_.beep();
        continue;
      }
      stage_.at(9, 1, -1, "{B1.020} Enter Existing Table Program Name -");
      std::string name = stage_.entry({true, true});
      // The empty test has to come before name[0] is read below. The limit of six counts the "!"
      // of a disk command too.
      if (name.empty() || name.size() > 6) {
        stage_.beep();
        continue;
      }
      // Tested ahead of valid_program_name so that a disk command is not judged as a program name.
      if (name[0] == '!') {
        disk_command_prompt(stage_);
        continue;
      }
      if (!valid_program_name(name)) {
        stage_.beep();
        continue;
      }
      // The drive is stored at once and stays stored after R or a failed load. It is then the
      // default when this question comes again, and also for the development drive at {B1.040}.
      def_.driver.drive = ask_drive(
          11, "{B1.030} Define Drive For Existing Program (Default " + def_.driver.drive + ") -");
      stage_.at(13, 1, 10,
                "Make Sure Program Called \"" + name + "\" Is Available For Use on Drive " +
                    def_.driver.drive);
      if (!ready()) continue;
      stage_.at(20, 32, 14, "[Loading Image]");
      stage_.at(22, 33, 12, "[Please Wait]");
      // On success def_ holds the saved screen and the designer starts from it; otherwise the loop
      // asks {B1.010} again.
      if (load_saved_screen(stage_, table_screen_file(def_.driver.drive, name), def_)) return;
    }
  }

  /// A drive entry: empty for the development drive, else at most two
  /// characters starting with A to E.  The drive is shown over the entry.
  std::string ask_drive(int row, const std::string& question) {
    for (;;) {
      stage_.at(row, 1, -1, question);
      // The column just after the question is kept so that the accepted drive can be written over
      // the answer: "bx" typed there ends up as "B:", with the colon covering the x.
      const int col = stage_.screen.col();
      std::string answer = stage_.entry({true, false});
      // The default passes through the same test as a typed answer, so it too must start with A to
      // E.
      if (answer.empty()) answer = def_.driver.drive;
      if (answer.size() <= 2 && answer[0] >= 'A' && answer[0] <= 'E') {
        std::string drive = answer.substr(0, 1) + ":";
        stage_.at(row, col, -1, drive);
        return drive;
      }
      stage_.beep();
    }
  }

  /// "Press 'Return' When Ready or Press 'R' to Re-Enter -" after an empty
  /// line: true for Return, false for R.
  bool ready() {
    Screen& screen = stage_.screen;
    // Two line ends leave one blank row under the message: after a message on row 13 the prompt
    // stands on row 15, after one on row 12 on row 14.
    screen.newline();
    screen.newline();
    screen.print("Press 'Return' When Ready or Press 'R' to Re-Enter -");
    for (;;) {
      char k = stage_.single_key();
      if (k == key::kReturn) return true;
      if (k == 'R') return false;
      stage_.beep();
    }
  }

  /// {B1.040} and its confirmation.
  void development_drive() {
    for (;;) {
      stage_.title_frame();
      def_.driver.drive = ask_drive(
          8, "{B1.040} Define Application Development Drive (Default " + def_.driver.drive + ") -");
      char k;
      // A wrong key repeats only the confirmation. N leaves this inner loop and asks for the drive
      // again, with the one just entered as the default.
      do {
        stage_.at(10, 1, 11, "Is This Information Correct ?");
        k = stage_.echoed_key();
        if (k != 'Y' && k != 'N') stage_.beep();
      } while (k != 'Y' && k != 'N');
      if (k == 'N') continue;
      stage_.at(
          12, 1, 10,
          "Make Sure an Application Development Disk is Available For Use on " + def_.driver.drive);
      if (ready()) return;
    }
  }

  /// The designer, the options and the statistics, up to the answer N at
  /// {B1.160}.
  void define_table() {
    // step is what happens next, while phase remembers which question a redraw must lead back to.
    // Both are needed because the designer's screen is redrawn from several places, and kRedraw
    // alone could not tell them apart.
    Phase phase = Phase::kDesign;
    Step step = Step::kRedraw;
    for (;;) {
      switch (step) {
        case Step::kRedraw:
          designer_.draw();
          step = phase == Phase::kDesign    ? Step::kHeading
                 : phase == Phase::kOptions ? Step::kOptions
                                            : Step::kStatistics;
          break;
        case Step::kHeading:
          step = after(designer_.heading_question());
          break;
        case Step::kLineNumber:
          step = after(designer_.line_number_question());
          break;
        case Step::kOptions:
          // Set before the options are asked, so that the redraw after a disk command returns to
          // them and not to the heading.
          phase = Phase::kOptions;
          switch (generation_options(stage_, def_)) {
            case OptionsEnd::kDiskCommand:
              disk_command_prompt(stage_);
              step = Step::kRedraw;
              break;
            case OptionsEnd::kBackToDesign:
              phase = Phase::kDesign;
              step = Step::kRedraw;
              break;
            case OptionsEnd::kConfirmed:
              step = Step::kStatistics;
              break;
          }
          break;
        case Step::kStatistics:
          if (!statistics_wanted(stage_)) return;
          // An abandoned report is treated like a finished one: the screen is redrawn and {B1.160}
          // is asked again. Only the answer N leaves the loop for the generation.
          try {
            statistics_report(stage_, def_);
          } catch (const ReportAbandoned&) {
            // back to the designer at {B1.160}
          }
          phase = Phase::kStatistics;
          step = Step::kRedraw;
          break;
        case Step::kRestart:
          // Everything designed so far is dropped: the stage starts afresh.
          stage_.attempt(kLocRestart, [&] { p_.launcher.start("GT-PASS0"); });
          break;
      }
    }
  }

  // Maps the designer's answer to a step. kRestart leaves the switch for the return below it, so
  // every path gives a value.
  Step after(Designer::Next next) {
    switch (next) {
      case Designer::Next::kRedraw:
        return Step::kRedraw;
      case Designer::Next::kHeading:
        return Step::kHeading;
      case Designer::Next::kLineNumber:
        return Step::kLineNumber;
      case Designer::Next::kOptions:
        return Step::kOptions;
      case Designer::Next::kRestart:
        break;
    }
    return Step::kRestart;
  }

  /// The progress display, the hand-off files and the next stage.
  void generate() {
    // Both references point into def_, which must not change until the next stage has been
    // started.
    const std::string& name = def_.options.name;
    const std::string& drive = def_.driver.drive;
    stage_.screen.locate(21, 1);
    stage_.clear_to_bottom();
    stage_.hide_cursor();
    // Centres the line for the length of the name: "STOCK" has 5 characters, so (60 - 5) / 2 = 27
    // with the half dropped.
    stage_.at(24, (60 - static_cast<int>(name.size())) / 2, 11,
              "** Generating \"" + name + "\" **");
    stage_.at(21, 1, 14, "Defining Program Data-Structure.");
    stage_.at(21, 61, 10, "Line Number: [00010]");
    // The cursor is left here for the next stage, below the progress line on row 21.
    stage_.screen.locate(22, 1);
    // Each write has its own attempt(), so a retry repeats that file alone and not those before
    // it. The next stage is started last, when all three files are on disk; if a later step ends
    // the stage, the earlier files remain.
    stage_.attempt(kLocWriteDriver,
                   [&] { p_.drives.write(kDriverFile, format_driver_table(def_.driver)); });
    stage_.attempt(kLocWriteScreen, [&] {
      p_.drives.write_anew(table_screen_file(drive, name), format_table_screen(saved_screen(def_)));
    });
    stage_.attempt(kLocWriteVars, [&] {
      p_.drives.write_anew(tb_var_file(drive), format_table_vars(table_vars(def_)));
    });
    stage_.attempt(kLocStartPass1, [&] { p_.launcher.start("GT-PASS1.BIN"); });
  }

  Platform& p_;
  Stage stage_;
  Definition def_;
  Designer designer_;
};

}  // namespace

int run_gt_pass0(Platform& platform) { return Pass0(platform).run(); }

}  // namespace gt
