#include "gen1/skeleton.h"

#include "common/sort_finish.h"
#include "gen1/print_routine.h"
#include "gen1/record_lines.h"
#include "gen1/templates.h"

namespace gt::gen1 {

namespace {

std::string num(int v) { return std::to_string(v); }

void append(std::vector<std::string>& out, const std::vector<std::string>& lines) {
  out.insert(out.end(), lines.begin(), lines.end());
}

// Line 100's forming of the sought key KY$ (and the key variable).
std::string sought_key(const KeyKind& key) {
  if (!key.numeric) return "KY$=LEFT$(F$(1)+SPACE$(KB%),KB%)";
  const std::string& y = key.variable;
  // The key text keeps the sign of a negative key, so it reads back as the
  // same value; a zero or positive key loses the blank in front.
  return y + "=VAL(F$(1)):KY$=LEFT$(MID$(STR$(" + y + "),1-(" + y + ">=0))+SPACE$(KB%),KB%)";
}

std::string heading_part(const TableVars& t) {
  if (t.heading.empty()) return "";
  // A heading colour of 0 is shown as 15, as the designer shows it.
  int colour = t.heading_colour == 0 ? 15 : t.heading_colour;
  return bas_template("heading.bas")
      .render({{"column", num(t.heading_column)}, {"colour", num(colour)}, {"heading", t.heading}})
      .front();
}

}  // namespace

std::vector<std::string> skeleton_lines(const GenerationInput& in) {
  const TableVars& t = in.table;
  const int n = static_cast<int>(t.fields.size());
  const std::string fields = num(n);
  const KeyKind key = key_kind(t);
  const std::string c = num(in.cursor_stop);
  const std::string max = num(max_rows(t));
  std::vector<int> widths;
  for (const Field& f : t.fields) widths.push_back(static_cast<int>(f.image.size()));

  std::vector<std::string> out;
  emit(out, "header.bas", {{"name", t.name}});
  emit(out, "dims.bas",
       {{"n", fields},
        {"keys", key.array},
        {"relational", t.relational ? ",OP$(10),T%(" + fields + "),FC$(" + fields + ",1),FC#(" +
                                          fields + ",1),OP%(" + fields + ",1)"
                                    : " "}});
  emit(out, "line_input.bas", {{"c", c}});
  // The key of the entry read last, as the key array holds it.
  const std::string stored_key = key.numeric ? "VAL(K0$)" : "K0$";
  emit(out, "key_search.bas",
       {{"keys", key.array},
        {"key", key.variable},
        {"stored", stored_key},
        {"sought", sought_key(key)}});
  emit(out, "key_scan.bas");
  emit(out, "sort_handover.bas", {{"name", t.name}, {"drive", in.drive}});
  append(out, sort_finish_lines("DI$", t.key_width + 5));
  emit(out, "buffer_full.bas");
  emit(out, "field_check.bas");
  emit(out, "screen_routines.bas",
       {{"c", c}, {"border", num(t.border_colour)}, {"heading", heading_part(t)}});
  emit(out, "startup.bas",
       {{"name", t.name},
        {"data", t.data_name},
        {"recl", num(static_cast<int>(t.record_width))},
        {"kb", num(t.key_width)},
        {"entry", num(t.key_width + 5)},
        {"drive", in.drive},
        {"unit", num(in.print.unit)},
        {"clear", in.print.clear_code > 0 ? "CHR$(" + num(in.print.clear_code) + ")" : "\"\""},
        {"max", max},
        {"keys", key.array},
        {"stored", stored_key}});
  const std::string search_target = t.relational ? "28000" : "2350";
  emit(out, "menu.bas",
       {{"relational", t.relational ? ":SE%=0 " : " "},
        {"search", search_target},
        {"other_key", t.devices_flag ? "GOTO 33000" : "BEEP:GOTO 2290"}});
  append(out, print_routine_lines(t.fields, in.print));
  emit(out, "clear_fields.bas");
  emit(out, "drive_question.bas");
  append(out, read_record_lines(widths));
  append(out, field_window_lines(data_width(t)));
  emit(out, "record_write.bas");
  emit(out, "mark_deleted.bas");
  emit(out, "exit_path.bas", {{"name", t.name}});
  if (t.devices_flag) emit(out, "printer_config.bas");
  return out;
}

}  // namespace gt::gen1
