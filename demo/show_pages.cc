// The slide show's still pages (1 and 3 to 6), its charts and the shared
// screen helpers.  Page 2, the animated records, is in show_animation.cc.
#include <cstdio>

#include "common/box.h"
#include "demo/show_screen.h"

namespace gt::show {

namespace {

// The slide show's test counts pauses of 100 ms or more as animation steps, so this value must
// stay at or above that and kStepMs below it.
constexpr int kPauseMs = 250;
constexpr int kStepMs = 8;

// The figures of the comparison charts.
constexpr double kRivalSeconds[] = {164, 131, 118, 142, 287};
// Entry by entry these belong to the same operations as kRivalSeconds, in the order of the labels
// in speed_page.
constexpr double kOwnSeconds[] = {1.1, 0.2, 1.6, 1.9, 4.2};
constexpr double kRivalDiskK = 212, kOwnDiskK = 78;
constexpr double kRivalKeystrokes = 23500, kOwnKeystrokes = 640;

// Rounds to a whole number. The width is only a minimum: 5 in width 3 gives two blanks and the
// digit, while width 0 gives the bare number.
std::string right_aligned(double value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%*.0f", width, value);
  return buf;
}

// Gives the bracketed figure shown over a bar: 212 with unit "K" becomes "[212K]".
std::string figure(double value, const char* unit = "") {
  char buf[24];
  std::snprintf(buf, sizeof buf, "[%.0f%s]", value, unit);
  return buf;
}

// Gives 13 marks from the highest down: 100 to 10 in tens, then 5, 2 and 0, each times the unit.
// draw_chart puts the first mark on the top row, so the order matters. The rows are not evenly
// spaced in value at the lower end.
std::vector<double> scale(double unit) {
  std::vector<double> marks;
  for (int m = 100; m >= 10; m -= 10) marks.push_back(m * unit);
  for (double m : {5.0, 2.0, 0.0}) marks.push_back(m * unit);
  return marks;
}

}  // namespace

// The colours and the cursor stay as they are after the text, so a caller may go on printing right
// behind it.
void ShowScreen::at(int row, int col, int fg, int bg, const std::string& text) {
  screen.color(fg, bg);
  screen.locate(row, col);
  screen.print(text);
}

// Only the first piece is positioned; each later one starts where the one before it ended, so a
// change in length moves all that follow.
void ShowScreen::spans(int row, int col, const std::vector<Span>& pieces) {
  screen.locate(row, col);
  for (const Span& piece : pieces) {
    screen.color(piece.fg, piece.bg);
    screen.print(piece.text);
  }
}

void ShowScreen::page_header() {
  screen.color(15, 0, 0);
  screen.cls();
  at(1, 11, 15, 1, "Vardellion System Intro/Disk B/Applications Disk [Rev 1.3]");
  screen.color(15, 0);
}

// Does nothing while fast is set, as does step(), which is how the same animation code runs both
// slow and at full speed.
void ShowScreen::pause() {
  if (!fast) console.pause(kPauseMs);
}

void ShowScreen::step() {
  if (!fast) console.pause(kStepMs);
}

// Counts the marks that the value reaches. The top mark is labelled ">" and must be exceeded, the
// others need only be equalled. On the scale 100 to 0, 164 fills all 13 rows, exactly 100 fills
// 12, and 4.2 reaches only 2 and 0 and fills 2. As the last mark is 0, even 0.2 shows one row.
int bar_rows(const std::vector<double>& marks, double value) {
  int rows = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (i == 0 ? value > marks[0] : value >= marks[i]) ++rows;
  }
  return rows;
}

// Draws one row for each mark, with the axis line below and the bars growing up from the lowest
// mark. The marks must not be empty. With top 5, left 1, label width 4 and 13 marks, the axis is
// in column 6, the lowest mark on row 17 and the axis line on row 18.
void draw_chart(ShowScreen& s, const Chart& c) {
  const int axis = c.left + c.label_width + 1;
  const int bottom = c.top + static_cast<int>(c.marks.size()) - 1;
  for (std::size_t i = 0; i < c.marks.size(); ++i) {
    const int row = c.top + static_cast<int>(i);
    // The top label has ">" in front, and the others are one narrower than the label width and
    // start at the same column, so the digits line up: ">100" above " 90".
    const std::string label =
        i == 0 ? ">" + right_aligned(c.marks[0], 0) : right_aligned(c.marks[i], c.label_width - 1);
    s.at(row, c.left, 15, 0, label);
    s.at(row, axis, 15, 0, "\xBA");
  }
  // The corner takes the axis column and the line fills the rest, so it ends exactly at axis_end.
  s.at(bottom + 1, axis, 15, 0, "\xC8" + std::string(c.axis_end - axis, '\xCD'));
  for (const Bar& b : c.bars) {
    const int rows = bar_rows(c.marks, b.value);
    for (int r = 0; r < rows; ++r)
      s.at(bottom - r, b.col, b.colour, 0, std::string(b.width, '\xDB'));
    // The figure goes on the row above the bar. For a full bar that is one row above c.top, which
    // the page must keep free.
    if (!b.figure.empty()) s.at(bottom - rows, b.col - 1, 15, 0, b.figure);
  }
}

void draw_legend(ShowScreen& s, int row, int col) {
  s.spans(row, col,
          {{kRivalColour, 0, "\xDB\xDB\xDB"},
           {15, 0, std::string(" ") + kRival + " Applications      "},
           {kOwnColour, 0, "\xDB\xDB\xDB"},
           {15, 0, " Vardellion Compiled Applications"}});
  s.at(row + 1, col, 7, 0,
       std::string(kRival) + " is a registered trademark of Brindlecombe Software Ltd.");
}

void intro_page(ShowScreen& s) {
  s.page_header();
  s.spans(3, 1,
          {{15, 0, "The demonstration disks hold working programs that were made with "},
           {15, 4, "VARDELLION"},
           {15, 0, "."}});
  const char* paragraph[] = {
      "Everything the generated programs do is relationally data-based: anything can",
      "be looked up by everything else, even by parts of the data.  A bookkeeping",
      "system made with it is relational too, and the programs can feed your word",
      "processor with letters, mailing labels and envelopes.",
      "",
      "Here is a simple order-entry and invoicing system made of three components:",
  };
  int row = 4;
  for (const char* line : paragraph) s.at(row++, 1, 15, 0, line);

  struct FileBox {
    int left, bg;
    const char *title, *name;
  } boxes[] = {{2, 1, "Inventory File", "\"INVEN\""},
               {31, 5, "Transaction File", "\"INVOICE\""},
               {60, 4, "Customer File", "\"CUST\""}};
  for (const FileBox& b : boxes) {
    // draw_box is given no colour, so the box's colours are set on the screen first.
    s.screen.color(15, b.bg);
    draw_box(s.screen, 16, b.left, 18, 3, true);
    // Centres the text in the 18 columns inside the frame: the 14 characters of "Inventory File"
    // leave 4, so 2 go in front and the text starts in column 5. An odd remainder leaves the extra
    // blank on the right.
    s.at(17, b.left + 1 + (18 - static_cast<int>(std::string(b.title).size())) / 2, 15, b.bg,
         b.title);
    s.at(19, b.left + 1 + (18 - static_cast<int>(std::string(b.name).size())) / 2, 15, b.bg,
         b.name);
  }
  // Between each file and the transactions: the look-up above, the update below.
  for (int gap : {22, 51}) {
    // The boxes take 20 columns with their frames, which leaves columns 22 to 30 and 51 to 59
    // between them, just the nine characters of an arrow. The upper arrows point to the
    // transactions, the lower ones back to the files.
    s.at(15, gap + 1, 15, 0, "Look-up");
    s.at(17, gap, 9, 0,
         gap == 22 ? "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\x10"
                   : "\x11\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD");
    s.at(19, gap, 9, 0,
         gap == 22 ? "\x11\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
                   : "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\x10");
    s.at(21, gap + 1, 15, 0, "Update");
  }
}

void speed_page(ShowScreen& s) {
  s.screen.color(15, 0, 0);
  s.screen.cls();
  s.at(1, 3, 14, 0,
       std::string(kRival) + " Applications compared with Vardellion Compiled Programs");
  s.at(2, 3, 11, 0, "(A File of 1000 Records of 5 Fields totalling 67 Characters)");
  s.at(3, 1, 15, 0, "Time in Seconds");
  Chart chart{5, 1, 4, 76, scale(1), {}};
  const char* operations[][2] = {{"Index", "by Key"},
                                 {"Search", "by Key"},
                                 {"Search by", "Non Key"},
                                 {"Search by", "Relation '>'"},
                                 {"Sort by", "Non Key"}};
  for (int g = 0; g < 5; ++g) {
    // The groups start at columns 10, 24, 38, 52 and 66. Each bar is three wide and the second
    // starts four further on, leaving one blank column between the pair.
    const int col = 10 + 14 * g;
    // Only the first and last groups show their figure; an empty string makes draw_chart leave it
    // out.
    const bool labelled = g == 0 || g == 4;
    chart.bars.push_back(
        {col, 3, kRivalColour, kRivalSeconds[g], labelled ? figure(kRivalSeconds[g]) : ""});
    chart.bars.push_back({col + 4, 3, kOwnColour, kOwnSeconds[g], ""});
    s.at(19, col - 1, 15, 0, operations[g][0]);
    s.at(20, col - 1, 15, 0, operations[g][1]);
  }
  draw_chart(s, chart);
  draw_legend(s, 22, 3);
}

void factors_page(ShowScreen& s) {
  s.screen.color(15, 0, 0);
  s.screen.cls();
  s.spans(1, 1,
          {{15, 0, "The following Graphs represent other factors of "},
           {15, 4, "major"},
           {15, 0, " consideration:"}});
  const char* titles[2][3] = {
      {"Disk Storage Requirement", "For 1000 Records of 67", "Bytes - Including Index File"},
      {"Number of Keystrokes required", "to create a medium complexity",
       "Multi-File Applications System"}};
  for (int c = 0; c < 2; ++c) {
    for (int line = 0; line < 3; ++line) s.at(3 + line, 2 + 40 * c, 14, 0, titles[c][line]);
  }
  s.at(6, 1, 15, 0, "K Bytes");
  s.at(6, 41, 15, 0, "Keystrokes");
  // Rows 8 to 20 hold the marks and row 21 the axis line, so the legend on row 22 follows directly
  // and the chart cannot grow downwards. The 212 fills the scale and puts its figure on row 7,
  // under the headings; the 78 reaches 70 and fills 10 rows.
  draw_chart(s, {8,
                 1,
                 4,
                 36,
                 scale(1),
                 {{12, 4, kRivalColour, kRivalDiskK, figure(kRivalDiskK, "K")},
                  {22, 4, kOwnColour, kOwnDiskK, ""}}});
  // The marks are a hundred times larger here, so 640 reaches only 500, 200 and 0 and fills three
  // rows. The wider labels need a label width of 6 for ">10000".
  draw_chart(s, {8,
                 41,
                 6,
                 78,
                 scale(100),
                 {{54, 4, kRivalColour, kRivalKeystrokes, figure(kRivalKeystrokes)},
                  {64, 4, kOwnColour, kOwnKeystrokes, ""}}});
  draw_legend(s, 22, 3);
}

void effort_page(ShowScreen& s) {
  s.screen.color(15, 0, 0);
  s.screen.cls();
  s.at(1, 1, 14, 0,
       std::string("What it takes to create an Application with ") + kRival +
           ", compared with Vardellion:");
  s.at(2, 1, 11, 0, std::string("A simple Customer Inquiry Menu in the ") + kRival + " language:");
  const char* listing[] = {
      "PROCEDURE CustInquiry",
      "   OPEN TABLE Customer KEYED BY CustNo",
      "   REPEAT",
      "      CLEAR SCREEN",
      "      SHOW 2,10 \"CUSTOMER INQUIRY\"",
      "      SHOW 4,10 \"1 - Look Up by Number   2 - Look Up by Name   0 - Done\"",
      "      ASK 6,10 \"Choice:\" INTO Choice",
      "      WHEN Choice = 1: ASK 8,10 \"Number:\" INTO Wanted",
      "                       FIND Customer WHERE CustNo = Wanted",
      "      WHEN Choice = 2: ASK 8,10 \"Name:\" INTO Wanted",
      "                       SCAN Customer UNTIL Name = Wanted",
      "      IF FOUND THEN SHOW 10,10 Customer.Name, Customer.City, Customer.Balance",
      "      OTHERWISE SHOW 10,10 \"Not on file\"",
      "      WAIT KEY",
      "   UNTIL Choice = 0",
      "   CLOSE TABLE Customer",
      "END PROCEDURE",
  };
  int row = 4;
  // The 17 lines fill rows 4 to 20. The closing text starts on row 22, so there is room for one
  // more line at most.
  for (const char* line : listing) s.at(row++, 3, 10, 0, line);
  s.at(22, 1, 15, 0,
       "Considerably more code is needed for a function that is not even as powerful as");
  s.at(23, 1, 15, 0, "one question of Vardellion:  ");
  // Goes on from the cursor that the text before left in column 30, so only the colour is changed.
  s.screen.color(14, 0);
  s.screen.print("{A5.020} will you require Relational Searching ?");
}

void ordering_page(ShowScreen& s) {
  s.page_header();
  s.at(3, 1, 14, 0, "Vardellion, its Tutorial Disk and the Sample Application Disks are");
  s.at(4, 1, 14, 0, "available from your distributor:");
  const char* distributors[][3] = {
      {"Harrowgate Software Distribution", "418 Millrace Road, Suite 12, Easterly Falls",
       "Telephone (555) 555-0142"},
      {"Lindqvist & Marrow Computer Supply", "77 Fenwick Parade, Port Aldous",
       "Telephone (555) 555-0187"},
  };
  int row = 6;
  for (const auto& d : distributors) {
    s.at(row, 5, 15, 0, d[0]);
    s.at(row + 1, 5, 11, 0, d[1]);
    s.at(row + 2, 5, 11, 0, d[2]);
    // Three lines and a blank one for each distributor: the two take rows 6 to 8 and 10 to 12. A
    // third would end on row 16 and run into the text that starts on row 15.
    row += 4;
  }
  s.at(15, 1, 10, 0, "Earn money with Vardellion: pre-generated business programs for inventory,");
  s.at(16, 1, 10, 0,
       "invoicing, mailing lists and bookkeeping are available on a franchise basis.");
  s.at(17, 1, 10, 0, "Ask your distributor for the details.");
  s.at(20, 1, 12, 0, "End of Introductory Demo Text");
  s.at(22, 1, 14, 0,
       " But press [SPACE] to see how (fast) Vardellion generates GWBASIC code ...   ");
}

}  // namespace gt::show
