// Page 2 of the slide show: the three records of the order-entry example
// and the animation of one invoice being entered, slow with a pause after
// every step, then again at full speed.
//
// A path drawn from the invoice to a file record runs along column 40,
// between the two upper records, and over the invoice's top edge; the
// cells under it are put back when it is taken away.
#include <vector>

#include "common/box.h"
#include "demo/show_screen.h"

namespace gt::show {

namespace {

constexpr int kPathCol = 40;
constexpr int kPathColour = 11;
constexpr int kBlinkingBlock = 31;

// The records: where each box is and its background.
constexpr int kInvenBg = 1, kCustBg = 4, kInvoiceBg = 5;
constexpr int kInvenValue = 23;  // value column of the inventory record
constexpr int kCustValue = 58;   // value column of the customer record
constexpr int kLeftValue = 19;   // invoice, left column
constexpr int kRightValue = 68;  // invoice, right column

constexpr const char* kCustomerFields[] = {
    "Marta Ellwood", "27 Quarry Lane", "Millbrook", "IL", "60999", "0.00"};

void labels(ShowScreen& s, int row, int col, int bg, const std::vector<const char*>& texts) {
  for (const char* t : texts) s.at(row++, col, 15, bg, t);
}

void draw_records(ShowScreen& s) {
  s.screen.color(15, kInvenBg);
  draw_box(s.screen, 3, 2, 35, 5, true);
  labels(s, 4, 4, kInvenBg,
         {"Inventory File \"INVEN\"", "Part #           : 100", "Description      : Headlight",
          "Price            : 5.00", "Quantity on Hand : 100"});

  s.screen.color(15, kCustBg);
  draw_box(s.screen, 3, 42, 36, 8, true);
  labels(s, 4, 44, kCustBg,
         {"Customer File \"CUST\"", "Customer #  : 1000", "Name        : ", "Addr        : ",
          "City        : ", "State       : ", "Zip         : ", "YTD Balance : 0.00"});
  for (int f = 0; f < 5; ++f) s.at(7 + f - 1, kCustValue, 15, kCustBg, kCustomerFields[f]);

  s.screen.color(15, kInvoiceBg);
  draw_box(s.screen, 14, 2, 76, 9, true);
  labels(s, 15, 4, kInvoiceBg,
         {"Transaction File \"INVOICE\"",
          "Invoice #    : ", "Customer #   : ", "(Name)       : ", "(Addr)       : ",
          "(City)       : ", "(State)      : ", "(Zip)        : ", "(YTD Balance): "});
  labels(s, 16, 44, kInvoiceBg,
         {"Part #                : ", "(Description)         : ", "(Price)               : ",
          "(Quantity on Hand)    : ", "Quantity Purchased    : ", "Subtotal              : ",
          "New YTD Balance       : ", "New Quantity on Hand  : "});
}

void caption(ShowScreen& s, const std::string& text) {
  s.at(25, 1, 14, 0, std::string(79, ' '));
  s.at(25, 1, 14, 0, text);
}

void value(ShowScreen& s, int row, int col, int bg, const std::string& text) {
  s.at(row, col, 15, bg, text);
}

// A blinking block in the field, a pause, then the value.
void enter(ShowScreen& s, int row, int col, const std::string& text) {
  s.at(row, col, kBlinkingBlock, kInvoiceBg, "\xDB");
  s.pause();
  value(s, row, col, kInvoiceBg, text);
  s.pause();
}

// Draws the path from (from_row, from_col) in the invoice to the record
// beside row `to_row`, right of column 40 or left of it, one character at
// a time; a pause; then the cells under it come back.
void path(ShowScreen& s, int from_row, int from_col, int to_row, bool to_right) {
  struct Saved {
    int row, col;
    Cell cell;
  };
  std::vector<Saved> saved;
  auto put = [&](int row, int col, char ch) {
    saved.push_back({row, col, s.screen.at(row, col)});
    s.at(row, col, kPathColour, 0, std::string(1, ch));
    s.step();
  };
  const int dir = from_col < kPathCol ? 1 : -1;
  for (int col = from_col; col != kPathCol; col += dir) put(from_row, col, '\xCD');
  put(from_row, kPathCol, dir > 0 ? '\xBC' : '\xC8');
  for (int row = from_row - 1; row > to_row; --row) put(row, kPathCol, '\xBA');
  put(to_row, kPathCol, to_right ? '\xC9' : '\xBB');
  put(to_row, to_right ? kPathCol + 1 : kPathCol - 1, to_right ? '\x10' : '\x11');
  s.pause();
  for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
    s.screen.state().cells[it->row - 1][it->col - 1] = it->cell;
  }
}

void animation(ShowScreen& s) {
  draw_records(s);
  caption(s, "Let's Enter '1234' For The Invoice # ....");
  enter(s, 16, kLeftValue, "1234");
  caption(s, "We Will Enter '1000' For The Customer # ....");
  enter(s, 17, kLeftValue, "1000");
  caption(s, "The \"INVOICE\" Application Will Look Up The \"CUST\" File ....");
  path(s, 17, kLeftValue + 5, 5, true);
  caption(s, "And Display The Information About Customer # 1000 !      ");
  for (int f = 0; f < 6; ++f) value(s, 18 + f, kLeftValue, kInvoiceBg, kCustomerFields[f]);
  s.pause();

  caption(s, "We Will Enter '100' For The Part # ....");
  enter(s, 16, kRightValue, "100");
  caption(s, "The \"INVOICE\" Application Will Look Up The \"INVEN\" File ....");
  path(s, 16, 43, 5, false);
  caption(s, "And Display The Information About Part # 100 !      ");
  value(s, 17, kRightValue, kInvoiceBg, "Headlight");
  value(s, 18, kRightValue, kInvoiceBg, "5.00");
  value(s, 19, kRightValue, kInvoiceBg, "100");
  s.pause();

  caption(s, "We Will Enter '2' For The Quantity Purchased ...");
  enter(s, 20, kRightValue, "2");
  caption(s, "And The \"INVOICE\" Application Will Calculate The Subtotal ....");
  enter(s, 21, kRightValue, "10.00");
  caption(s, "The New YTD Balance Will Be Calculated ....      ");
  value(s, 22, kRightValue, kInvoiceBg, "10.00");
  s.pause();
  caption(s, "This New Balance Will Update The \"CUST\" File ...");
  path(s, 22, 43, 11, true);
  value(s, 11, kCustValue, kCustBg, "10.00");
  s.pause();

  caption(s, "Finally, The New Quantity on Hand Will Be Calculated ....");
  value(s, 23, kRightValue, kInvoiceBg, "98");
  s.pause();
  caption(s, "This New Quantity Will Update The \"INVEN\" File ...      ");
  path(s, 23, 43, 8, false);
  value(s, 8, kInvenValue, kInvenBg, "98 ");
  s.pause();
}

}  // namespace

void records_page(ShowScreen& s) {
  s.screen.color(15, 0, 0);
  s.screen.cls();
  s.at(1, 1, 15, 0,
       "Let's explore this simple (3 COMPONENTS) Application in a little more detail:");
  animation(s);
  caption(s, "Slow?  No, this is how fast Vardellion Applications work on this machine ...");
  s.pause();
  s.pause();
  s.fast = true;
  animation(s);
  s.pause();
  s.fast = false;
}

}  // namespace gt::show
