/*
 * Renders the routines whose line numbers do not depend on the screen block. Most come straight
 * from a template; the field tables are filled from the walked fields, and relational searching
 * inserts extra lines that move the soft key lines up.
 */
#include "gen2/fixed_routines.h"

#include "gen2/templates.h"

namespace gt::gen2 {

namespace {

std::vector<std::string> render(const char* file, const Values& values = {}) {
  std::vector<std::string> out;
  templates().emit(out, file, values);
  return out;
}

// A DATA list of numbers: "0,6,26".
template <class Of>
std::string data_list(const std::vector<ScreenElement>& elements, Of of) {
  // Text runs are skipped, so the list has one number per field in walk order. The starts, widths
  // and types therefore line up by field number when the generated program reads them.
  std::string list;
  for (const ScreenElement& e : elements) {
    if (!e.is_field) continue;
    if (!list.empty()) list += ',';
    list += std::to_string(of(e));
  }
  return list;
}

}  // namespace

std::vector<std::string> field_width_line() { return render("field_width.bas"); }

std::vector<std::string> field_formatting_lines() { return render("field_formatting.bas"); }

std::vector<std::string> field_tables_lines(const TableVars& t,
                                            const std::vector<ScreenElement>& elements) {
  std::vector<std::string> out = render(
      "field_tables.bas",
      {{"starts", data_list(elements, [](const ScreenElement& e) { return e.start; })},
       {"widths", data_list(elements, [](const ScreenElement& e) { return e.image_length; })}});
  int soft_keys = 30420;
  if (t.relational) {
    templates().emit(
        out, "relational_tables.bas",
        {{"types", data_list(elements, [](const ScreenElement& e) { return e.type(); })}});
    // The relational tables take 30420 and 30430, so the soft key lines begin 20 higher.
    soft_keys = 30440;
  }
  // The F7 legend is four characters wide in both forms, hence the trailing blank in "S*^ ".
  templates().emit(out, "soft_keys.bas",
                   {{"l", std::to_string(soft_keys)},
                    {"l10", std::to_string(soft_keys + 10)},
                    {"l20", std::to_string(soft_keys + 20)},
                    {"f7", t.relational ? "SN *^" : "S *^"},
                    {"legend7", t.relational ? "SN*^" : "S*^ "}});
  return out;
}

std::vector<std::string> copy_lines() { return render("copy_routines.bas"); }

std::vector<std::string> final_menu_lines() { return render("final_menu.bas"); }

}  // namespace gt::gen2
