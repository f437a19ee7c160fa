// The generation options and the statistics question, on rows 22-24.
#include "define/options.h"

#include <string>
#include <string_view>

namespace gt {

namespace {

// Clearing from row 22 down before the question is written removes the last question and its
// echoed answer, even when those were longer. The cursor is left just after the question, where
// the key or entry is then echoed.
void ask(Stage& stage, std::string_view question) {
  stage.screen.locate(22, 1);
  stage.clear_to_bottom();
  stage.at(22, 1, 14, question);
}

/// Asks until the answer is one of `answers`.
char choice(Stage& stage, std::string_view question, std::string_view answers) {
  for (;;) {
    ask(stage, question);
    char k = stage.echoed_key();
    if (k != 0 && answers.find(k) != std::string_view::npos) return k;
    stage.beep();
  }
}

bool yes(Stage& stage, std::string_view question) { return choice(stage, question, "YN") == 'Y'; }

}  // namespace

OptionsEnd generation_options(Stage& stage, Definition& def) {
  Options& o = def.options;
  stage.screen.color(15, 0);
  stage.screen.locate(25, 20);
  stage.screen.print(std::string(40, ' '));
  stage.screen.locate(21, 1);
  stage.clear_to_bottom();
  for (;;) {
    ask(stage, "{B1.090} Enter Table Program Name (6 Char Max) -");
    std::string name = stage.entry({true, true});
    // Tested before the default and the name check, so no table name can start with "!". Leaving
    // here keeps the earlier options and key class.
    if (!name.empty() && name[0] == '!') return OptionsEnd::kDiskCommand;
    // The loaded name goes through the same check as a typed one: with "BAD*" loaded, Return only
    // beeps and asks again.
    if (name.empty()) name = def.screen.name;
    if (valid_program_name(name)) {
      o.name = o.data_name = name;
      break;
    }
    stage.beep();
  }
  // The yes/no result is stored as 1 here and in devices_flag, while the flags below use -1 for
  // yes.
  o.list_flag = yes(stage, "{B1.100} List The Program Code to The Printer After it is Generated ?");
  o.devices_flag =
      yes(stage, "{B1.110} Do You Need to Send Data to Devices in Addition to The Printer ?");
  o.relational = yes(stage, "{B1.120} Will You Require Relational Searching ?") ? -1 : 0;
  // A wrong key at the format question starts again from the date question. Without relational
  // searching the loop is skipped, so date_search and european keep their earlier values.
  while (o.relational) {
    o.date_search = 0;
    if (!yes(stage, "{B1.130} Do You Require Relational Date Searching ?")) break;
    o.date_search = -1;
    o.european = 0;
    ask(stage, "{B1.140} Are The Date Field(s) in (A)merican or (E)uropean Format ?");
    char k = stage.echoed_key();
    if (k == 'E') o.european = -1;
    if (k == 'A' || k == 'E') break;
    stage.beep();
  }
  o.large_model = 0;
  if (choice(stage, "{B1.150} Define Table File Size (N)ormal or (L)arge ?", "NL") == 'L') {
    o.large_model = -1;
  }
  // The answers are already stored at this point; N only leaves the key class as it was.
  if (!yes(stage, "Was Everything Entered Correctly Up to This Point ?")) {
    return OptionsEnd::kBackToDesign;
  }
  // The first field is the key, so there must be at least one field. The image "######" gives
  // width 6 and 5000 records at most, or 9500 with the large size.
  def.key = classify_key(def.fields.front().image, o.large_model != 0);
  return OptionsEnd::kConfirmed;
}

bool statistics_wanted(Stage& stage) {
  return yes(stage, "{B1.160} Do You Require Program Generation Statistics ?");
}

}  // namespace gt
