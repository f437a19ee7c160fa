// N-S.BAS of the Normal model: lines 1, 5 and 10 to 590 from the nsort_*
// templates, with the table's name, widths, colours and key array put in.
#include "common/sort_finish.h"
#include "common/table_facts.h"
#include "gen2/pass2_code.h"
#include "gen2/templates.h"

namespace gt::gen2 {

namespace {

std::string num(int v) { return std::to_string(v); }

}  // namespace

std::vector<std::string> normal_sort_lines(const GenerationInput& in) {
  const TableVars& t = in.table;
  const KeyKind kind = key_kind(t);
  const int kb = static_cast<int>(t.fields.front().image.size());
  // The key array F$, F#, F or F0%; the merge variables of a numeric key
  // carry the same suffix.
  const std::string& f = kind.sort_array;
  const std::string suffix = f.substr(1);
  const std::string bound = num(max_rows(t) + 200);

  std::vector<std::string> out;
  const TemplateLibrary& lib = templates();
  lib.emit(out, "nsort_start.bas",
           {{"name", t.name},
            {"f", f},
            {"bound", bound},
            {"border", num(t.border_colour)},
            {"recl", num(record_width(t.fields))},
            {"entry", num(kb + 5)},
            {"kb", num(kb)},
            {"load", kind.numeric ? "VAL(K0$)" : "K0$"}});
  lib.emit(out, "nsort_resequence.bas");
  lib.emit(out, "nsort_split.bas", {{"f", f}, {"entry", num(kb + 5)}, {"kb", num(kb)}});
  lib.emit(out, "nsort_quick.bas", {{"f", f}});
  if (kind.numeric) {
    lib.emit(out, "nsort_merge_number.bas",
             {{"f", f}, {"ak", "AK" + suffix}, {"fk", "FK" + suffix}});
  } else {
    lib.emit(out, "nsort_merge_text.bas");
  }
  lib.emit(out, "nsort_end.bas",
           {{"border", num(t.border_colour)}, {"c", num(in.cursor_stop)}, {"name", t.name}});
  const std::vector<std::string> finish = sort_finish_lines("PP$", kb + 5);
  out.insert(out.end(), finish.begin(), finish.end());
  return out;
}

}  // namespace gt::gen2
