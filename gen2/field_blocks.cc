/*
 * Turns the walked screen elements into numbered BASIC lines, then adds the closing block and the
 * record addition lines. One Writer carries the line counter and the previous prompt's number
 * through the walk, so the elements must come in screen order. Numbers drawn from the counter are
 * also recorded for the progress display.
 */
#include "gen2/field_blocks.h"

#include "common/table_facts.h"
#include "gen2/templates.h"

namespace gt::gen2 {

namespace {

std::string num(int v) { return std::to_string(v); }

class Writer {
 public:
  explicit Writer(ScreenBlock& out) : out_(out) {}

  // Advances the line counter by 10 and shows the new number.
  int draw() {
    counter_ += 10;
    out_.shown.push_back(counter_);
    return counter_;
  }
  // The counter stands at `n`: the next number drawn is n + 10.
  void set(int n) { counter_ = n; }

  void text_run(const ScreenElement& e) {
    templates().emit(out_.lines, "text_run.bas",
                     {{"l", num(draw())},
                      {"row", num(e.row)},
                      {"column", num(e.column)},
                      {"colour", num(e.colour)},
                      {"text", e.text}});
  }

  void field(const ScreenElement& e, bool numeric_key, bool last) {
    const int l = draw();
    // Jumps inside a block may reach the line just after it, so the offsets run to l+140 for a key
    // and l+120 for the others.
    Values v = line_offsets("l", l, e.key() ? 140 : 120);
    v["row"] = num(e.row);
    v["column"] = num(e.column);
    v["colour"] = num(e.colour);
    v["prompt"] = e.text;
    v["code"] = e.code;
    v["mask"] = e.mask;
    v["input"] = num(e.input_column);
    if (e.key()) {
      v["convert"] = numeric_key ? "F$(IN%)=MID$(STR$(VAL(F$(IN%))),1-(VAL(F$(IN%))>=0)):" : "";
      templates().emit(out_.lines, "key_field.bas", v);
      set(l + 130);
    } else {
      v["n"] = num(e.number);
      // The generated line returns to the prompt before this one when the input routine sets X%.
      v["back"] = num(previous_prompt_);
      const std::string at = num(e.row) + "," + num(e.input_column);
      if (e.numeric()) {
        v["jump"] = "HX$=\"" + zero_text(e.code) + "\":IF JP%>0 THEN LOCATE " + at +
                    ":GOSUB 1590:GOTO " + num(l + 90);
        v["fill"] = ":GOSUB 1590";
      } else {
        v["jump"] = "IF JP%>0 THEN " + num(l + 90);
        v["fill"] = "";
      }
      templates().emit(out_.lines, "secondary_field.bas", v);
      if (!last) templates().emit(out_.lines, "format_line.bas", {{"l", num(l + 120)}});
      set(last ? l + 110 : l + 120);
    }
    previous_prompt_ = l;
  }

 private:
  ScreenBlock& out_;
  // Ten below the start, because draw() advances before it returns.
  int counter_ = kScreenStart - 10;
  int previous_prompt_ = kScreenStart;
};

}  // namespace

ScreenBlock screen_block(const TableVars& t, const std::vector<ScreenElement>& elements) {
  ScreenBlock out;
  Writer w(out);
  const KeyKind key = key_kind(t);
  const int fields = static_cast<int>(t.fields.size());
  for (const ScreenElement& e : elements) {
    if (e.is_field) {
      w.field(e, key.numeric, e.number == fields);
    } else {
      w.text_run(e);
    }
  }
  // E .. E+130 close the walk; E+140 .. E+160 are the next section's.
  out.e = w.draw();
  // These draws matter for the shown list; the closing template takes its numbers from out.e.
  for (int k = 10; k <= 130; k += 10) w.draw();
  Values closing = line_offsets("e", out.e, 130);
  closing["search"] =
      t.relational ? "IF SE% THEN GOSUB 750:GOTO " + num(out.e + 110) + " ELSE " : "";
  templates().emit(out.lines, "closing.bas", closing);

  for (int k = 140; k <= 160; k += 10) out.addition_shown.push_back(out.e + k);
  // A BASIC comparison yields -1 when true, so 1-(KY>=0) is 2 for 12 and skips the blank STR$ puts
  // before it, but 1 for -5 and keeps the sign.
  const std::string& y = key.variable;
  templates().emit(out.addition, "addition.bas",
                   {{"e140", num(out.e + 140)},
                    {"e150", num(out.e + 150)},
                    {"e160", num(out.e + 160)},
                    {"keys", key.array},
                    {"key", y},
                    {"key_text", key.numeric ? y + "=VAL(F$(1)):KY$=LEFT$(MID$(STR$(" + y +
                                                   "),1-(" + y + ">=0))+SPACE$(KB%),KB%)"
                                             : "KY$=F$(1)"}});
  return out;
}

}  // namespace gt::gen2
