#include "gen1/large_sort.h"

#include "common/sort_finish.h"
#include "gen1/record_lines.h"
#include "gen1/templates.h"

namespace gt::gen1 {

namespace {

std::string num(int v) { return std::to_string(v); }

// The comparisons of the key kind: a numeric key compares by value.
struct Comparisons {
  const char* values;    // the value array beside F$(200)
  const char* in_order;  // the scanned key FR$ is not below FM$
  const char* value;     // keeps the value of a key taken into memory
  const char* i_lt;      // partition: key of P%(I%) below the pivot's
  const char* j_gt;      // partition: key of P%(J%) above the pivot's
  const char* mem_lt;    // merge: the next memory key below the prefix key
};

constexpr Comparisons kText{
    "", "FR$>=FM$", "", "F$(P%(I%))<F$(M%)", "F$(P%(J%))>F$(M%)", "F$(P%(PN%+O%))<K$(K%)"};
constexpr Comparisons kNumeric{",F#(200)",          "VAL(FR$)>=VAL(FM$)",
                               "F#(NS%)=VAL(FR$):", "F#(P%(I%))<F#(M%)",
                               "F#(P%(J%))>F#(M%)", "F#(P%(PN%+O%))<VAL(K$(K%))"};

}  // namespace

std::vector<std::string> large_sort_lines(const GenerationInput& in) {
  const TableVars& t = in.table;
  // The key length is the width of field 1's image.
  const int kb = static_cast<int>(t.fields[0].image.size());
  const int fb = static_cast<int>(t.record_width) - kb;
  const Comparisons& cmp = t.key_type == 0 ? kNumeric : kText;
  std::string block_fields;
  for (int j = 1; j <= 5; ++j) {
    if (j > 1) block_fields += ",";
    block_fields += "5 AS P$(" + num(j) + ")," + num(kb) + " AS K$(" + num(j) + ")";
  }
  std::string copies;
  for (int j = 1; j <= (fb + 254) / 255; ++j) copies += ":LSET D" + num(j) + "$=B" + num(j) + "$";
  const Values keys{{"block", num(5 * (kb + 5))},
                    {"block_fields", block_fields},
                    {"entry", num(kb + 5)},
                    {"kb", num(kb)}};

  std::vector<std::string> out;
  Values start = keys;
  start.insert(
      {{"name", t.name}, {"values", cmp.values}, {"recl", num(static_cast<int>(t.record_width))}});
  emit(out, "sort_start.bas", start);
  emit(out, "sort_scan.bas", {{"in_order", cmp.in_order}, {"value", cmp.value}});
  emit(out, "sort_quick.bas", {{"i_lt", cmp.i_lt}, {"j_gt", cmp.j_gt}});
  Values merge = keys;
  merge.insert({"mem_lt", cmp.mem_lt});
  emit(out, "sort_merge.bas", merge);
  emit(out, "sort_reorder.bas",
       {{"fb", num(fb)},
        {"old_chunks", cover_fields(fb, "B", 1)},
        {"new_chunks", cover_fields(fb, "D", 1)},
        {"copies", copies}});
  emit(out, "sort_merge_kept.bas", {{"mem_lt", cmp.mem_lt}});
  emit(out, "sort_end.bas",
       {{"border", num(t.border_colour)}, {"c", num(in.cursor_stop)}, {"name", t.name}});
  const std::vector<std::string> finish = sort_finish_lines("PP$", kb + 5);
  out.insert(out.end(), finish.begin(), finish.end());
  return out;
}

}  // namespace gt::gen1
