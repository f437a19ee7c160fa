/*
 * Turns the loose lines of the work file into a sorted program file and, on request, a listing.
 * Lister::flow runs the steps in a fixed order, and the members carry results from one to the
 * next: the inputs give the drive, printer and file names, the store holds the lines. File and
 * device steps go through stage_.attempt with a location number; when a printer case answers true,
 * that step runs again, so a step must bear repeating. The printer cases share channel_ with the
 * listing and may replace it between two tries.
 */
#include "list/gt_list.h"

#include <memory>
#include <string>
#include <vector>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/listing_header.h"
#include "common/stage.h"
#include "common/table_facts.h"
#include "common/text_values.h"
#include "list/converter_screen.h"
#include "list/line_sort.h"
#include "list/line_store.h"
#include "platform/basic_error.h"

namespace gt {

namespace {

// Failure locations shown on the error screens, one per step.
constexpr int kReadDriverTable = 100;
constexpr int kReadListVars = 110;
constexpr int kReadMonitor = 120;
// Appears as five digits behind the error code: a work file of 901 lines ends at 009:00200.
constexpr int kReadWorkFile = 200;
constexpr int kWriteProgram = 300;
constexpr int kOpenPrinter = 400;
constexpr int kSendClearCode = 410;
constexpr int kSendHeader = 420;
constexpr int kReadProgram = 430;
constexpr int kSendLine = 440;
constexpr int kDeleteWorkFile = 500;
constexpr int kDeleteListVars = 510;
constexpr int kInsideHandler = 900;  // the handler's own restart or screen device failed

constexpr const char* kSelf = "GT-LIST.BIN";
constexpr const char* kScreenDevice = "SCRN:";
constexpr int kFinalPauseMs = 250;

ModuleInfo list_module() {
  ModuleInfo m = ModuleInfo::stage("GT-LIST", "04", "...");
  m.restart_after_disk_fault = kSelf;
  return m;
}

class Lister {
 public:
  // The cases keep this object's address, so a Lister must stay where it was built.
  explicit Lister(Platform& p) : p_(p), stage_(p, list_module()), pages_(p.console) {
    stage_.add_case([this](const BasicError& e, int) { return printer_not_ready(e); });
    stage_.add_case([this](const BasicError& e, int) { return printer_gone(e); });
  }

  int run() {
    try {
      try {
        flow();
      } catch (const BasicError& e) {
        // Takes errors that no attempt has settled. It stands inside the outer try, so a StageEnd
        // from it also gives status 1.
        stage_.common_handler(e, kInsideHandler);
      }
    } catch (const StageEnd&) {
      return 1;
    }
    return 0;
  }

 private:
  void flow() {
    read_inputs();
    pages_.title_page();
    stage_.attempt(kReadWorkFile, [&] {
      // Starts empty on each try, or a repeated read would add to the lines already stored.
      store_ = LineStore();
      pages_.read_lines(p_.drives.read(drive_ + kWorkFile), store_);
    });
    pages_.statistics(store_.size());
    line_sort(store_);
    write_program();
    if (list_.list_flag != 0) print_listing();
    finish();
  }

  void read_inputs() {
    // Comes first because its drive, such as B:, is the prefix of the list, work and program file
    // names.
    DriverTable driver = stage_.attempt(
        kReadDriverTable, [&] { return parse_driver_table(p_.drives.read(kDriverFile)); });
    drive_ = driver.drive;
    clear_code_ = driver.print.clear_code;
    printer_ = "LPT" + std::to_string(driver.print.unit) + ":";
    list_ = stage_.attempt(kReadListVars,
                           [&] { return parse_list_vars(p_.drives.read(tb_var_file(drive_))); });
    stage_.set_display(stage_.attempt(kReadMonitor, [&] { return read_monitor(p_.drives); }));
    program_file_ = drive_ + program_file(list_.name);
  }

  void write_program() {
    std::string bytes;
    // Nothing reaches the disk until every line has been shown; a repeated write then sends the
    // same complete bytes.
    for (int position = 1; position <= store_.size(); ++position) {
      pages_.show(store_, position);
      bytes += store_.text(store_.entry_at(position)) + "\r\n";
    }
    stage_.attempt(kWriteProgram, [&] { p_.drives.write_anew(program_file_, bytes); });
  }

  void print_listing() {
    Screen& screen = p_.screen();
    screen.cls();
    screen.color(14);
    // Puts the message on row 2, clear of row 5, where the printer prompts appear.
    screen.newline();
    screen.print("Printing Generated Program to [" + printer_ + "] ...");
    screen.newline();
    // After a device failure at the opening the handler has put the screen
    // device on the channel already; the listing then goes on there.
    stage_.attempt(kOpenPrinter, [&] {
      if (!channel_) channel_ = p_.devices.open(printer_);
    });
    if (clear_code_ > 0) send(kSendClearCode, std::string(1, static_cast<char>(clear_code_)));
    for (const std::string& line : listing_header(list_.name, p_.clock.date(), p_.clock.time())) {
      send(kSendHeader, line + "\r\n");
    }
    // The listing comes from the written file; the store only supplies the number of lines to
    // read.
    std::vector<std::string> lines = stage_.attempt(kReadProgram, [&] {
      std::string bytes = p_.drives.read(program_file_);
      TextReader in(bytes);
      std::vector<std::string> read(store_.size());
      for (std::string& line : read) line = in.line();
      return read;
    });
    for (const std::string& line : lines) send(kSendLine, line + "\r\n");
    channel_.reset();
  }

  void send(int location, const std::string& bytes) {
    // Looks channel_ up at each try, so bytes the printer refused go to the screen once
    // printer_gone has changed it.
    stage_.attempt(location, [&] { channel_->write(bytes); });
  }

  void finish() {
    pages_.finished();
    stage_.attempt(kDeleteWorkFile, [&] { p_.drives.remove(drive_ + kWorkFile); });
    stage_.attempt(kDeleteListVars, [&] { p_.drives.remove(tb_var_file(drive_)); });
    p_.console.pause(kFinalPauseMs);
    stage_.show_cursor();
  }

  // Clears row 5 and writes a printer message there: `what` in colour 11,
  // then `prompt` in colour 14.
  void printer_message(const char* what, const char* prompt) {
    Screen& screen = p_.screen();
    stage_.beep();
    // The blanks set colour 11 for `what` and move the cursor, hence the second locate.
    stage_.at(5, 1, 11, std::string(kCols, ' '));
    screen.locate(5, 1);
    screen.print(what);
    screen.color(14);
    screen.print(prompt);
  }

  std::string key() { return converter_key(stage_, 14); }

  // Error 27: asks until Return, then the failed output runs again.
  bool printer_not_ready(const BasicError& e) {
    if (e.code() != err::kOutOfPaper) return false;
    do {
      printer_message("Printer Not Ready ... ", "Turn on Printer, Press 'Return' to Proceed -");
    } while (!key().empty());
    return true;
  }

  // Errors 24 and 68: after any key the channel goes over to the screen and
  // the failed output runs again there, as does the rest of the listing.
  bool printer_gone(const BasicError& e) {
    if (e.code() != err::kDeviceTimeout && e.code() != err::kDeviceUnavailable) return false;
    printer_message("Device Time-Out or Unavailable ... ", "Press 'Return' to Proceed -");
    key();
    p_.screen().color(14);
    p_.screen().cls();
    // Lets go of the printer before the screen is opened; plain assignment would hold both for a
    // moment.
    channel_.reset();
    channel_ = p_.devices.open(kScreenDevice);
    return true;
  }

  Platform& p_;
  Stage stage_;
  ConverterScreen pages_;
  LineStore store_;
  ListVars list_;
  std::string drive_;
  std::string printer_;
  // 0 sends nothing ahead of the header; 12 sends the one byte 0x0C.
  int clear_code_ = 0;
  std::string program_file_;
  std::unique_ptr<Device> channel_;  // output channel 2 of the listing
};

}  // namespace

int run_gt_list(Platform& platform) { return Lister(platform).run(); }

}  // namespace gt
