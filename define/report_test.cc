// The statistics report: the printout byte for byte, the screen, the pause
// check and the printer faults.
#include "define/report.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"

namespace gt {
namespace {

// The separator as printed; the screen draws it with other characters but equally wide.
const std::string kStars(79, '*');

// Ends each line with the carriage return and line feed that the report writes.
std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// A table of three fields with different colours and image lengths, so that a wrong colour or sum
// shows up. Searching is relational, without dates, unless a test changes it.
class Report : public ::testing::Test {
 protected:
  Report() {
    // The report does not add its device cases itself; without this call the fault tests would not
    // reach them.
    add_device_cases(stage);
    TableScreen& s = def.screen;
    s.heading = "STOCK CONTROL";
    s.heading_colour = 13;
    s.line_text[0] = "PART NUMBER >######";
    s.line_text[1] = "DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX";
    s.line_text[2] = "PRICE ?#####.##";
    s.line_colour = {15, 11, 12};
    def.fields = {{15, "PART NUMBER", "######"},
                  {11, "DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"},
                  {12, "PRICE", "#####.##"}};
    def.options.name = def.options.data_name = "STOCK";
    def.options.relational = -1;
    // Set by hand, since the options that normally classify the key are not run here. Width 6
    // matches the first image.
    def.key = {6, 0, 5000};
  }
  std::string row(int r) { return h.screen().row_text(r); }
  int fg(int r, int c) { return h.screen().at(r, c).attr & 15; }

  /// The printout of the fixture's table, worked out line by line.
  std::string expected_printout() {
    // Built by count, because a string literal "\0" would be taken as empty.
    std::string out = std::string(1, '\0');  // the buffer clear code 0
    out += crlf({" ", "      " + std::string(62, '*'),
                 "      *  Program: STOCK.BAS      Date: 12-22-2026   Time:10:30:00  *",
                 "      " + std::string(62, '*'), " "});
    out += crlf({"********************************", "**                   (TM)     **",
                 "**      -  Vardellion  -      **", "**          Rev 1.2           **",
                 "**      Table Generation      **", "**         Statistics         **",
                 "**                            **", "********************************"});
    out += crlf({" ", " ", std::string(33, ' ') + "STOCK CONTROL"});
    // All 18 lines are listed, the 15 empty ones by their labels alone: 1 to 9, then A to I.
    out += crlf({"1PART NUMBER >######", "2DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX", "3PRICE ?#####.##",
                 "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I"});
    out +=
        crlf({"*123456789012345678901234567890123456789012345678901234567890123456789012345678",
              " ", " ", kStars, "Program Name: STOCK.", "Data-File Name: STOCK.",
              "Type: Table Data-Entry.", "Program Contains: 3 Active Field(s).", kStars, " ", " "});
    out +=
        crlf({kStars, "Field #1: PART NUMBER", "Image: ######", "File Byte(s) Required =6", kStars,
              "Field #2: DESCRIPTION", "Image: XXXXXXXXXXXXXXXXXXXX", "File Byte(s) Required =20",
              kStars, "Field #3: PRICE", "Image: #####.##", "File Byte(s) Required =8", kStars});
    out +=
        crlf({" ", " ", kStars, "Print Format: Packed. ", "Page Width =80", "Buffer Clear Code =0",
              "Printer Type: Parallel.", "Device/Program Printer/Output Control: No."});
    out += crlf({" ", kStars, "The Following Field(s) May be Searched Relationally ...", " ",
                 "F(1) PART NUMBER [<=>]", "F(2) DESCRIPTION [<=>]", "F(3) PRICE [<=>]"});
    // The images add up to 6 + 20 + 8 = 34 bytes: less the key's 6 gives 28, plus the index's 5
    // gives 39.
    out += crlf({kStars, " ", " ", kStars, "Data-File Physical Record Length =28 Byte(s).",
                 "Data-File Logical  Record Length [With 5 Byte Index] =39 Byte(s).",
                 "Maximum Table Data-File Size =5000 Record(s) -> Normal Model/RAM Based Sort.",
                 kStars, " ", " "});
    return out;
  }

  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  Definition def;
};

TEST_F(Report, OnThePrinter) {
  // A small p is taken as P, and the echo on row 22 is a capital.
  h.console.type("p");
  statistics_report(stage, def);
  EXPECT_EQ(h.file("LPT1.PRN"), expected_printout());
  EXPECT_EQ(row(22).substr(0, 50), "Press 'P' to Print or Press 'Return' to Display -P");
}

TEST_F(Report, PrinterSettingsAndDatesInThePrintout) {
  PrintParams& p = def.driver.print;
  // Unit 2, serial, 132 columns, clear code 27, skip line and one per line: each differs from the
  // defaults, so the other wording is printed.
  p = {2, 0, 132, 27, 1, 1};
  def.options.devices_flag = 1;
  def.options.date_search = -1;
  def.options.european = -1;
  def.options.large_model = -1;
  def.key.max_records = 9500;
  h.console.type("P");
  statistics_report(stage, def);
  std::string out = h.file("LPT2.PRN");
  // The clear code 27 is 1B in hexadecimal and must be the very first byte, before the header.
  EXPECT_EQ(out[0], '\x1b');
  // Each piece starts and ends with a line end, so it matches whole lines only. The date piece
  // also fixes the blank lines around it and the separator after.
  for (const std::string& line : std::initializer_list<std::string>{
           "\r\nPrint Format: 1 Per Line. Skip Line Between Logical Block(s). \r\n",
           "\r\nPage Width =132\r\nBuffer Clear Code =27\r\nPrinter Type: Serial.\r\n",
           "\r\nDevice/Program Printer/Output Control: Yes.\r\n",
           "\r\nF(3) PRICE [<=>]\r\n \r\nRelational Date Searching in European Format is "
           "Enabled.\r\n \r\n" +
               kStars + "\r\n",
           "\r\nMaximum Table Data-File Size =9500 Record(s) -> Large Model/DISK Based Sort.\r\n",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line;
  }
}

TEST_F(Report, OnTheScreen) {
  def.options.date_search = -1;
  h.console.type("\r");
  // Return chooses the screen and no key follows, so the script ends at the closing prompt with
  // the report still displayed. The report is longer than the screen, so the rows checked are its
  // last part.
  EXPECT_THROW(statistics_report(stage, def), fake::ScriptEnded);  // at the last key
  EXPECT_EQ(row(24).substr(0, 27), "Press Any Key to Proceed - ");
  EXPECT_EQ(fg(24, 1), 10);
  EXPECT_EQ(row(23), " " + std::string(79, ' '));
  const std::string maximum =
      "Maximum Table Data-File Size =5000 Record(s) -> Normal Model/RAM Based Sort.";
  EXPECT_EQ(row(20), maximum + std::string(80 - maximum.size(), ' '));
  EXPECT_EQ(fg(20, 1), 14);
  EXPECT_EQ(row(21), std::string(36, '\xCD') + " **** " + std::string(37, '\xCD') + " ");
  EXPECT_EQ(fg(21, 1), 9);
  // The frame fills columns 1 to 36, a blank follows, and the stars begin in column 38. Column 43
  // is the first of the right-hand part, back in the frame colour.
  EXPECT_EQ(fg(21, 38), 15);
  EXPECT_EQ(fg(21, 43), 9);
  EXPECT_EQ(row(18).substr(0, 45), "Data-File Physical Record Length =28 Byte(s).");
  EXPECT_EQ(row(10).substr(0, 17), "F(3) PRICE [<=>] ");
  EXPECT_EQ(fg(10, 1), 12);
  EXPECT_EQ(row(12).substr(0, 57), "Relational Date Searching in American Format is Enabled. ");
  EXPECT_EQ(fg(12, 1), 10);
  EXPECT_EQ(row(14), row(21));  // the separators
  EXPECT_EQ(h.screen().border(), 0);
}

TEST_F(Report, ScreenLinesKeepTheirColours) {
  // Hold the report at its second pause check to see the screen lines.
  h.console.type("\r");
  // The key holds the report and none follows to release it, so the script ends there with the
  // first lines not yet scrolled away.
  h.console.key("x");
  EXPECT_THROW(statistics_report(stage, def), fake::ScriptEnded);
  // The banner, two blank lines and the heading; the report waits under it.
  EXPECT_EQ(row(1), "********************************" + std::string(48, ' '));
  EXPECT_EQ(fg(1, 1), 11);
  EXPECT_EQ(row(11).substr(0, 46), std::string(33, ' ') + "STOCK CONTROL");
  EXPECT_EQ(fg(11, 34), 13);
  // Row 12 is the next free one: 8 banner lines, 2 blank ones and the heading fill 11.
  EXPECT_EQ(h.screen().at(12, 1).ch, 24);  // the up-arrow of the held report
  EXPECT_EQ(fg(12, 1), 15);
  EXPECT_EQ(h.console.waits.back().row, 12);
}

TEST_F(Report, AKeyHoldsTheScreenReportUntilTheNext) {
  h.console.type("\r");
  h.console.key("x");  // taken by a pause check
  h.console.key("y");  // lets it run on
  EXPECT_THROW(statistics_report(stage, def), fake::ScriptEnded);
  // The same closing prompt on the same row as in a report that was not held: the pause adds no
  // line.
  EXPECT_EQ(row(24).substr(0, 26), "Press Any Key to Proceed -");
  ASSERT_EQ(h.console.waits.size(), 3u);  // the choice, the held report, the last key
  EXPECT_EQ(h.console.waits[1].row, 12);
  // The arrow was printed in column 1, so the cursor waits in column 2.
  EXPECT_EQ(h.console.waits[1].col, 2);  // just after the up-arrow
}

TEST_F(Report, OtherKeysAtTheChoiceBeep) {
  // The x and the Escape are both refused with a beep; the P then prints.
  h.console.type("x\x1bP");
  statistics_report(stage, def);
  EXPECT_EQ(h.console.beeps, 2);
  EXPECT_TRUE(h.has_file("LPT1.PRN"));
}

TEST_F(Report, APrinterNotReadyPrintsTheFailedLineAgainAfterReturn) {
  // The fault strikes twice in the middle of the printout. The first message gets a wrong key and
  // then Return, the second just Return.
  h.faults.arm(FileOp::kDeviceWrite, err::kOutOfPaper, 2, "LPT1", 20);
  h.console.type("P");
  h.console.type("x\r");  // a wrong key beeps; Return retries
  h.console.type("\r");
  statistics_report(stage, def);
  // The result equals an undisturbed printout, so no line was lost or printed twice.
  EXPECT_EQ(h.file("LPT1.PRN"), expected_printout());
  EXPECT_EQ(row(22).substr(0, 55), "Printer Not Ready ... Turn on Printer, Press 'Return' -");
  EXPECT_EQ(fg(22, 1), 11);
  // The message takes 22 columns, so the prompt in its own colour starts in column 23.
  EXPECT_EQ(fg(22, 23), 14);
  // One beep for each of the two messages and one for the wrong key.
  EXPECT_EQ(h.console.beeps, 3);
}

TEST_F(Report, ADeviceTimeOutOrMissingPrinterAbandonsTheReport) {
  for (int code : {err::kDeviceTimeout, err::kDeviceUnavailable}) {
    h.faults.arm(FileOp::kDeviceOpen, code, 1);
    // P chooses the printer and the blank answers the message, as any key does there.
    h.console.type("P ");
    EXPECT_THROW(statistics_report(stage, def), ReportAbandoned);
    EXPECT_EQ(row(22).substr(0, 62),
              "Device Time-Out or Unavailable ... Press 'Return' to Proceed -");
    // The message is 35 characters long, so the prompt starts in column 36.
    EXPECT_EQ(fg(22, 36), 14);
  }
  // Now the device opens but a later write times out. The report is abandoned all the same, and
  // what was already printed stays.
  h.faults.arm(FileOp::kDeviceWrite, err::kDeviceTimeout, 1, "LPT1", 30);
  h.console.type("Px");
  EXPECT_THROW(statistics_report(stage, def), ReportAbandoned);
  EXPECT_FALSE(h.file("LPT1.PRN").empty());
}

}  // namespace
}  // namespace gt
