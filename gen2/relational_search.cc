#include "gen2/relational_search.h"

#include "gen2/templates.h"

namespace gt::gen2 {

namespace {

std::string num(int v) { return std::to_string(v); }

// Fields on one page of the input screen, from row 4 to row 19.
constexpr int kPageFields = 16;
constexpr int kFirstRow = 4;
constexpr int kScreenStart = 25000;
// The comparison tests: contains, six numeric, six text comparisons.
constexpr int kTests = 13;

// The ON ... GOTO list for codes 1 to 14: code 8 (a text field's contains)
// goes to the same test as code 1.
std::string dispatch_targets(const std::vector<int>& tests) {
  std::string list;
  for (int code = 1; code <= 14; ++code) {
    const int test = code == 8 ? 0 : code < 8 ? code - 1 : code - 2;
    if (!list.empty()) list += ',';
    list += num(tests[test]);
  }
  return list;
}

// The comparisons: the dispatch from 1810 and its tests, numbered with the
// line counter from `counter` on.
void comparisons(const TableVars& t, const Values& order, RelationalCode& out) {
  const bool dates = t.date_search != 0;
  int counter = dates ? 1830 : 1810;
  Values tests{{"value", dates ? "AX$" : "X0$"}};
  for (int k = 1; k <= kTests; ++k) {
    counter += 10;
    out.drawn.push_back(counter);
    tests["t" + num(k)] = num(counter);
  }
  const std::string targets = dispatch_targets(out.drawn);
  templates().emit(out.lines, "rel_dispatch.bas",
                   {{"copy", dates ? "AX$=X0$:" : ""}, {"targets", targets}});
  if (dates) {
    Values v = order;
    v["targets"] = targets;
    templates().emit(out.lines, "rel_date_dispatch.bas", v);
  }
  templates().emit(out.lines, "rel_tests.bas", tests);
}

// A field's label on the input screen: cut to 20 characters and "..."
// when it is longer.
std::string relational_label(const std::string& label) {
  return label.size() > 20 ? label.substr(0, 20) + "..." : label;
}

// The input screen: a line per field, then the start of the search.
void input_screen(const TableVars& t, RelationalCode& out) {
  const bool dates = t.date_search != 0;
  templates().emit(out.lines, "rel_screen_start.bas",
                   {{"set_marks", dates ? ":VP$=\"%\":ZC$=\"0123456789\"" : ""}});
  const int n = static_cast<int>(t.fields.size());
  for (int i = 1; i <= n; ++i) {
    const Field& f = t.fields[i - 1];
    const int l = kScreenStart + 10 * i;
    const bool new_page = i > 1 && (i - 1) % kPageFields == 0;
    std::string start = i == 1 ? "MF%=0:D7%=0:" : "";
    if (new_page) start += "GOSUB 1560:";
    const std::string back = i == 1 ? "2240" : num(l - 10);
    templates().emit(out.lines, "rel_screen_field.bas",
                     {{"l", num(l)},
                      {"n", num(i)},
                      {"start", start},
                      {"row", num(kFirstRow + (i - 1) % kPageFields)},
                      {"colour", num(f.colour)},
                      {"label", relational_label(f.label)},
                      {"jump", i == 1 ? ""
                                      : "IF JP% THEN OP%(" + num(i) + ",0)=0:OP%(" + num(i) +
                                            ",1)=0:GOTO " + num(l + 10) + " ELSE "},
                      {"back", (new_page ? "GOSUB 1560:GOTO " : "GOTO ") + back + " "}});
  }
  templates().emit(out.lines, "rel_screen_end.bas",
                   line_offsets("l", kScreenStart + 10 * (n + 1), 30));
}

// The relational scan 750-990: a loop for each kind of first test (text
// or number compared, text contained, and in the date variant any test
// made by the dispatch), each in two lines from 800, then the end of a
// block and the slow path of a row.
void scan(bool dates, RelationalCode& out) {
  std::vector<const char*> tests = {"IF RT%(1+(X0$<K$)-(X0$>K$))",
                                    "X#=VAL(X0$):IF RT%(SGN(X#-K#)+1)",
                                    "IF RT%(SGN(INSTR(X0$,K$)))"};
  if (dates) tests.push_back("GOSUB 1810:IF XF% OR SL%");
  const int first = 800;
  const int end = first + 20 * static_cast<int>(tests.size());
  std::string loops, nexts;
  for (std::size_t k = 0; k < tests.size(); ++k) {
    const std::string sep = k ? "," : "";
    loops += sep + num(first + 20 * static_cast<int>(k));
    nexts += sep + num(first + 20 * static_cast<int>(k) + 10);
  }
  templates().emit(out.lines, "rel_scan.bas",
                   {{"date_kind", dates ? "IF HC%>15 THEN LK%=4 ELSE " : ""}, {"loops", loops}});
  for (std::size_t k = 0; k < tests.size(); ++k) {
    Values v = line_offsets("l", first + 20 * static_cast<int>(k), 10);
    v["test"] = tests[k];
    v["slow"] = num(end + 10);
    v["end"] = num(end);
    templates().emit(out.lines, "rel_scan_loop.bas", v);
  }
  Values slow = line_offsets("e", end, 30);
  slow["nexts"] = nexts;
  templates().emit(out.lines, "rel_scan_slow.bas", slow);
  templates().emit(out.lines, "rel_scan_found.bas");
}

}  // namespace

RelationalCode relational_search(const TableVars& t) {
  RelationalCode out;
  const bool dates = t.date_search != 0;
  // Where month and day stand in a date of the table's order; g is the
  // step from one part to the next (2 for MMDDYY, 3 for MM/DD/YY).
  const auto order = [&](const char* g) {
    const std::string next = std::string("1+") + g;
    return t.european ? Values{{"month", next}, {"day", "1"}}
                      : Values{{"month", "1"}, {"day", next}};
  };
  templates().emit(out.lines, "rel_parser.bas",
                   {{"date_value", dates ? "IF LEFT$(CD$,1)=VP$ THEN 1740 ELSE " : ""}});
  if (dates) templates().emit(out.lines, "rel_date_value.bas", order("V1%"));
  templates().emit(out.lines, "rel_input.bas");
  comparisons(t, order("CD%"), out);
  input_screen(t, out);
  templates().emit(out.lines, "rel_choice.bas");
  scan(dates, out);
  return out;
}

}  // namespace gt::gen2
