// The statistics report body, written line by line to the printer or the
// screen device, and the printer's own error cases.
#include "define/report.h"

#include <memory>
#include <string>
#include <string_view>

#include "common/listing_header.h"
#include "platform/keys.h"

namespace gt {

namespace {

// Failure locations of the report.
constexpr int kLocOpenDevice = 500;
// Shared by all writes of the report, whichever line fails; opening the device has its own
// location.
constexpr int kLocReportLine = 510;

constexpr const char* kBanner[] = {
    "********************************", "**                   (TM)     **",
    "**      -  Vardellion  -      **", "**          Rev 1.2           **",
    "**      Table Generation      **", "**         Statistics         **",
    "**                            **", "********************************",
};
// The "*" stands under the line labels, so the digits count the columns of the line text itself.
constexpr const char* kRuler =
    "*123456789012345678901234567890123456789012345678901234567890123456789012345678";

std::string num(int v) { return std::to_string(v); }

/// Writes the report to its device: colours and the pause check only on the
/// screen, each write one step of the stage.
class ReportWriter {
 public:
  // Keeps references only, so the stage and the device must outlive the writer.
  ReportWriter(Stage& stage, Device& device, bool printer)
      : stage_(stage), device_(device), printer_(printer) {}

  void colour(int c) {
    if (!printer_) stage_.screen.color(c);
  }
  void text(std::string_view s) {
    // A fault that a case has handled repeats just this write. Text and line end must therefore go
    // out in one call, as line() does, or a retry could not give the whole line again.
    stage_.attempt(kLocReportLine, [&] { device_.write(s); });
  }
  void line(std::string_view s) { text(std::string(s) + "\r\n"); }
  // A blank line holds one space; the printout is compared byte for byte, so this matters.
  void blank() { line(" "); }
  // Both forms are 79 columns wide, on the screen 36 + 6 + 37. On the screen the frame colour
  // stays set afterwards, so a caller must choose its own colour for what follows.
  void separator() {
    if (printer_) {
      line(std::string(79, '*'));
      return;
    }
    const int frame = stage_.display.frame;
    colour(frame);
    text(std::string(36, '\xCD'));
    colour(15);
    text(" **** ");
    colour(frame);
    line(std::string(37, '\xCD'));
  }
  /// The screen report goes at a readable pace; any key waiting holds it
  /// until the next key.
  void pause_check() {
    if (printer_) return;
    Console& console = stage_.console;
    console.pause(kPacedLineMs);
    // inkey takes the key that is waiting, so the key that holds the report cannot also release
    // it.
    if (console.inkey().empty()) return;
    Screen& screen = stage_.screen;
    // The colour is kept and put back because body() sets it once for several lines with pause
    // checks in between.
    const int fg = screen.fg();
    screen.color(15);
    screen.print("\x18");
    console.wait_key();
    // Back to column 1 of the same row, so the next line overwrites the arrow. This relies on the
    // pause check being made at the start of a line.
    screen.locate(0, 1);
    screen.color(fg);
  }

 private:
  Stage& stage_;
  Device& device_;
  bool printer_;
};

// Writes the same sequence to both devices; the writer drops colours and pauses on the printer.
// The banner sets no colour, so the caller must have chosen one.
void body(ReportWriter& w, const Definition& d) {
  const TableScreen& s = d.screen;
  const Options& o = d.options;
  const PrintParams& p = d.driver.print;
  for (const char* row : kBanner) w.line(row);
  w.pause_check();

  w.blank();
  w.blank();
  // Heading colour 0 would be black on the black screen, so it is shown in 15.
  w.colour(s.heading_colour == 0 ? 15 : s.heading_colour);
  w.line(std::string(static_cast<std::size_t>(heading_column(s.heading) - 1), ' ') + s.heading);
  w.pause_check();
  // Lines count from 1 for the label but from 0 in the arrays. An empty line still prints its
  // label.
  for (int line = 1; line <= kScreenLines; ++line) {
    w.colour(15);
    w.text(std::string(1, line_label(line)));
    w.colour(s.line_colour[line - 1]);
    w.line(s.line_text[line - 1]);
    w.pause_check();
  }
  w.colour(15);
  w.line(kRuler);

  w.blank();
  w.blank();
  w.separator();
  w.pause_check();
  w.colour(14);
  for (const std::string& row :
       {"Program Name: " + o.name + ".", "Data-File Name: " + o.data_name + ".",
        std::string("Type: Table Data-Entry."),
        "Program Contains: " + num(static_cast<int>(d.fields.size())) + " Active Field(s)."}) {
    w.line(row);
    w.pause_check();
  }
  w.separator();
  w.blank();
  w.blank();
  w.pause_check();

  w.separator();
  // Adds up the image lengths for the record sizes at the end: images of 6, 20 and 8 characters
  // give 34.
  int total = 0;
  for (std::size_t f = 0; f < d.fields.size(); ++f) {
    const Field& field = d.fields[f];
    // Each character of the image counts as one byte in the data file.
    const int length = static_cast<int>(field.image.size());
    w.pause_check();
    w.colour(14);
    w.text("Field #" + num(static_cast<int>(f) + 1) + ": ");
    w.colour(field.colour);
    w.line(field.label);
    w.pause_check();
    w.line("Image: " + field.image);
    w.pause_check();
    w.colour(10);
    w.line("File Byte(s) Required =" + num(length));
    total += length;
    w.pause_check();
    w.separator();
  }

  w.blank();
  w.blank();
  w.pause_check();
  w.separator();
  w.colour(14);
  // The closing space is written with either format, so "Packed." is followed by one as well.
  w.line(std::string("Print Format: ") + (p.format == 1 ? "1 Per Line." : "Packed.") +
         (p.skip_line == 1 ? " Skip Line Between Logical Block(s)." : "") + " ");
  w.pause_check();
  w.line("Page Width =" + num(p.line_length));
  w.pause_check();
  w.line("Buffer Clear Code =" + num(p.clear_code));
  w.pause_check();
  w.line(std::string("Printer Type: ") + (p.type == 1 ? "Parallel." : "Serial."));
  w.pause_check();
  w.line(std::string("Device/Program Printer/Output Control: ") +
         (o.devices_flag == 1 ? "Yes." : "No."));

  // Tested for any value but 0, as the options store -1 for yes here; the devices flag above is
  // stored as 1.
  if (o.relational) {
    w.blank();
    w.pause_check();
    w.separator();
    w.colour(14);
    w.line("The Following Field(s) May be Searched Relationally ...");
    w.pause_check();
    w.blank();
    w.pause_check();
    for (std::size_t f = 0; f < d.fields.size(); ++f) {
      w.colour(d.fields[f].colour);
      w.line("F(" + num(static_cast<int>(f) + 1) + ") " + d.fields[f].label + " [<=>]");
      w.pause_check();
    }
    // Must stay inside the relational part: without relational searching the options keep an old
    // date_search, which would otherwise be reported.
    if (o.date_search) {
      w.colour(10);
      w.blank();
      w.pause_check();
      w.line(std::string("Relational Date Searching in ") +
             (o.european ? "European Format is Enabled." : "American Format is Enabled."));
      w.blank();
      w.pause_check();
    }
  }

  w.separator();
  w.blank();
  w.pause_check();
  w.blank();
  w.pause_check();
  w.separator();

  w.colour(14);
  // The physical length leaves out the key and the logical one adds the 5 index bytes. With a
  // total of 34 and a key of width 6 they are 28 and 39.
  w.line("Data-File Physical Record Length =" + num(total - d.key.width) + " Byte(s).");
  w.pause_check();
  w.line("Data-File Logical  Record Length [With 5 Byte Index] =" + num(total + 5) + " Byte(s).");
  w.pause_check();
  w.line("Maximum Table Data-File Size =" + num(d.key.max_records) + " Record(s) -> " +
         (o.large_model ? "Large Model/DISK Based Sort." : "Normal Model/RAM Based Sort."));

  w.pause_check();
  w.separator();
  w.pause_check();
  w.blank();
  w.blank();
  w.pause_check();
}

/// Clears from row 22 and writes a message in colour 11 and its prompt in 14.
void device_message(Stage& stage, std::string_view message, std::string_view prompt) {
  stage.screen.locate(22, 1);
  stage.clear_to_bottom();
  stage.screen.color(11);
  stage.beep();
  stage.screen.print(message);
  stage.screen.color(14);
  stage.screen.print(prompt);
}

}  // namespace

// Adds one case that sorts errors by code. Returning true lets the failed step run again, and
// false says the error is not one of these.
void add_device_cases(Stage& stage) {
  stage.add_case([&stage](const BasicError& e, int) {
    if (e.code() == err::kOutOfPaper) {
      device_message(stage, "Printer Not Ready ... ", "Turn on Printer, Press 'Return' -");
      while (stage.single_key() != key::kReturn) stage.beep();
      return true;
    }
    if (e.code() == err::kDeviceTimeout || e.code() == err::kDeviceUnavailable) {
      device_message(stage, "Device Time-Out or Unavailable ... ", "Press 'Return' to Proceed -");
      stage.single_key();
      // Thrown from inside the failed step, so it leaves statistics_report altogether; the device
      // is released on the way out by its unique_ptr.
      throw ReportAbandoned{};
    }
    return false;
  });
}

void statistics_report(Stage& stage, const Definition& def) {
  Screen& screen = stage.screen;
  char k;
  for (;;) {
    screen.locate(22, 1);
    stage.clear_to_bottom();
    stage.at(22, 1, 14, "Press 'P' to Print or Press 'Return' to Display -");
    k = stage.echoed_key();
    if (k == 'P' || k == key::kReturn) break;
    stage.beep();
  }
  const bool printer = k == 'P';
  // The printer unit gives the device name: unit 2 prints on "LPT2:".
  std::string device = printer ? "LPT" + num(def.driver.print.unit) + ":" : "SCRN:";
  if (!printer) {
    screen.color(15, 0, 0);
    screen.cls();
  }
  // Opened as a step of the stage, so a missing printer reaches the same cases as a failed write.
  std::unique_ptr<Device> out =
      stage.attempt(kLocOpenDevice, [&] { return stage.platform.devices.open(device); });
  ReportWriter w(stage, *out, printer);
  if (printer) {
    // Sent as one raw byte with no line end, ahead of the header. Code 0 still sends a byte.
    w.text(std::string(1, static_cast<char>(def.driver.print.clear_code)));
    Clock& clock = stage.platform.clock;
    for (const std::string& row : listing_header(def.options.name, clock.date(), clock.time())) {
      w.line(row);
    }
  } else {
    // The colour of the banner, which body() writes before setting any of its own.
    screen.color(11);
  }
  body(w, def);
  // Holds the last lines of the report on the screen until a key is pressed; the printer needs no
  // such wait.
  if (!printer) {
    screen.color(10);
    screen.print("Press Any Key to Proceed -");
    stage.single_key();
  }
}

}  // namespace gt
