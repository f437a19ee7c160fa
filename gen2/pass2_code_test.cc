// The second pass's generated lines: the worked screen of a title, a key
// and a decimal field on one row, the numbering of the blocks, the field
// variants, the closing block per key kind, the field tables and N.TPM.
#include "gen2/pass2_code.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gen1/test_table.h"
#include "gen2/screen_walk.h"
#include "gen2/table_params.h"

namespace gt::gen2 {
namespace {

// The table `fields` (label/image, key first) laid out on `lines`
// (colour, text) instead of one field a line.
TableVars on_screen(const std::vector<gen1::FieldSpec>& fields,
                    const std::vector<std::pair<int, std::string>>& lines) {
  // The key kind, limits and record width still come from `fields`, so the images typed into
  // `lines` have to match them in order and length.
  TableVars t = gen1::make_table(fields);
  // make_table has already put each field on a line of its own; without this reset the leftover
  // prompts would be walked along with the new ones.
  t.line_text = {};
  t.line_colour = {};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    t.line_colour[i] = lines[i].first;
    t.line_text[i] = lines[i].second;
  }
  return t;
}

// Every generated line by its number; a number written twice fails.
std::map<int, std::string> by_number(const Pass2Code& code) {
  std::map<int, std::string> out;
  for (const Section& s : code.sections) {
    for (const std::string& line : s.lines) {
      // The number is what stands before the first blank of a generated line.
      const int n = std::stoi(line.substr(0, line.find(' ')));
      EXPECT_TRUE(out.emplace(n, line).second) << "line " << n << " twice";
    }
  }
  return out;
}

// Leaves the rest of the input at its defaults, which is enough because pass2_code reads nothing
// but the table.
Pass2Code generate(const TableVars& t) {
  GenerationInput in;
  in.table = t;
  return pass2_code(in);
}

// The worked screen: a title, then Customer No> #### at column 2 and
// Balance? #####.## at column 36 of row 3.
TableVars customer_table() {
  // The first screen line is row 2, so the second is row 3. One blank, 12 characters of prompt, 4
  // of image and 18 blanks fill 35 columns: the first image starts at column 14, the second prompt
  // at 36 and its image at 44.
  return on_screen({{"Customer No", "####"}, {"Balance", "#####.##"}},
                   {{11, "   CUSTOMER ACCOUNTS"},
                    {14, " Customer No>####" + std::string(18, ' ') + "Balance?#####.##"}});
}

TEST(FieldBlocks, TheWorkedScreenGivesItsLines) {
  const std::map<int, std::string> l = by_number(generate(customer_table()));
  const std::map<int, std::string> expected = {
      {2370, "2370 LOCATE 2,4:COLOR 11:PRINT \"CUSTOMER ACCOUNTS\";"},
      {2380, "2380 EF%=0:AM%=(YZ$=\"A\") OR MF%:LOCATE 3,2:COLOR 14:PRINT \"Customer No>\";"},
      {2390, "2390 I$=\"3333\":IN%=1:IF INKEY$=CHR$(27) THEN 2240"},
      {2400, "2400 GOSUB 1310:PRINT XK$;:IF DUP%=0 THEN PRINT \"____\";"},
      {2410, "2410 IF F7%=0 THEN 2440"},
      {2420, "2420 LOCATE 3,14:PRINT H$(IN%);:IF MF%=0 THEN IRC%=0:GOTO 2510"},
      {2430, "2430 IF DUP%=0 THEN 2520"},
      {2440, "2440 LOCATE 3,14:GOSUB 30"},
      {2450, "2450 IF X% THEN F$(IN%)=\"\":GOTO 2380"},
      {2460, "2460 IF F$(IN%)=AS$ THEN 2490"},
      {2470, "2470 IF MF%=0 THEN 2490"},
      {2480, "2480 GOSUB 1320:LOCATE 3,14:PRINT F$(IN%);:IF EF% THEN 2500"},
      {2490, "2490 JP%=0:GOSUB 1000:IF IRC% THEN 2380"},
      {2500, "2500 IF F$(1)=\"\" THEN 2290"},
      {2510, "2510 IF AM% THEN F$(IN%)=MID$(STR$(VAL(F$(IN%))),1-(VAL(F$(IN%))>=0)):GOSUB 1340"},
      {2520, "2520 EF%=0:LOCATE 3,36:COLOR 14:PRINT \"Balance?\";"},
      {2530, "2530 I$=\"33333533*\":IN%=2 "},
      {2540, "2540 GOSUB 1310:PRINT \"_____.__\";"},
      {2550, "2550 IF F7%=0 THEN 2580"},
      {2560, "2560 LOCATE 3,44:PRINT H$(IN%);:IF MF%=0 THEN IRC%=0:GOTO 2640"},
      {2570, "2570 LOCATE 3,44:COLOR 14"},
      {2580, "2580 HX$=\"0.00\":IF JP%>0 THEN LOCATE 3,44:GOSUB 1590:GOTO 2610"},
      {2590, "2590 LOCATE 3,44:GOSUB 30:GOSUB 1590"},
      {2600, "2600 IF X% THEN F$(IN%)=\"\":GOTO 2380"},
      {2610, "2610 IF MF%=0 THEN 2630"},
      {2620, "2620 GOSUB 1320:LOCATE 3,44:PRINT F$(IN%);:IF EF% THEN 2640"},
      {2630, "2630 GOSUB 1000:IF IRC% THEN 2520"},
      {2640, "2640 IF SC% AND F7% THEN GOSUB 30000:IF ST%=1 THEN 2730 ELSE 2240"},
      {2650, "2650 IF AM% THEN GOSUB 1340:GOTO 2770"},
      {2660, "2660 IF F7% THEN IF ST%=1 THEN 2700 ELSE 32600"},
      {2690, "2690 SB%=FE%(FF%)-KB%:GOTO 2730"},
      {2730, "2730 KC$=LEFT$(F$(1),1):IF KC$=AS$ THEN ST%=1:GOSUB 250"},
      {2740, "2740 IF KC$<>AS$ THEN ST%=2:GOSUB 100"},
      {2750, "2750 IF IM%=0 THEN 2240"},
      {2760, "2760 F7%=-1:GOTO 2370"},
      {2770, "2770 IF MF% AND DUP%=0 THEN GOSUB 31010:GOSUB 30800:GOTO 2240"},
      {2780, "2780 F7%=0:DUP%=0:XK$=NUL$:GOSUB 100:IF IM%=0 THEN 2800"},
      {2790,
       "2790 LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT \"Error ... Duplicate Key, Please "
       "Re-Enter.\";:BEEP:JP%=0:DUP%=-1:MF%=-1:XK$=F$(1):GOSUB 31560:GOTO 2370"},
      {2800,
       "2800 RP%=M0%+TB%+1:KY%=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY%),1-(KY%>=0))+SPACE$(KB%),KB%):"
       "S%=RP%:LRN%=RP%:T$=MID$(STR$(RP%),2):GOSUB 31000:TB%=TB%+1:T5%=T5%+1:K%(TB%)=KY%:NU%=S%:"
       "MU%=-1:GOTO 2280"},
  };
  // The presence check stops the test with the line number, before at() could throw on a missing
  // line.
  for (const auto& [n, text] : expected) {
    ASSERT_TRUE(l.count(n)) << n;
    EXPECT_EQ(l.at(n), text);
  }
  // Nothing else in the screen block: the last field has no format line.
  int screen_lines = 0;
  // Adds one per matching line; the upper bound leaves out the routines at 30400 and above.
  for (const auto& [n, text] : l) screen_lines += n >= 2370 && n < 25000;
  // Every tenth number from 2370 to 2800 makes 44 lines.
  EXPECT_EQ(screen_lines, (2800 - 2370) / 10 + 1);
}

TEST(FieldBlocks, TheNumberingFollowsTheScreen) {
  const std::vector<gen1::FieldSpec> two{{"CODE", "XXXX"}, {"NAME", "XXXXXXXX"}};
  // Each case gives the prompts and E that follow from counting. The key block takes 140, so the
  // next prompt after 2370 is 2510, and the last field takes 120, so E is 2630. A title before the
  // fields or a text after them moves what follows it by 10, whereas text behind the last image is
  // dropped and moves nothing.
  struct Case {
    const char* what;
    TableVars table;
    std::vector<int> prompts;  // the field prompt lines
    int e;                     // the closing block's first line
    std::string absent;        // a text that must not be generated
  } cases[] = {
      {"two fields, no text runs", gen1::make_table(two), {2370, 2510}, 2630, ""},
      {"text behind the last field's image",
       on_screen(two, {{14, "CODE>XXXX"}, {14, "NAME?XXXXXXXX  NOTE"}}),
       {2370, 2510},
       2630,
       "NOTE"},
      {"text on a later line",
       on_screen(two, {{14, "CODE>XXXX"}, {14, "NAME?XXXXXXXX"}, {}, {12, "END OF FORM"}}),
       {2370, 2510},
       2640,
       ""},
      {"two fields on one line and a title",
       on_screen(two, {{15, "TITLE"}, {14, "  CODE>XXXX  NAME ?XXXXXXXX"}}),
       {2380, 2520},
       2640,
       ""},
  };
  for (const Case& c : cases) {
    const Pass2Code code = generate(c.table);
    const std::map<int, std::string> l = by_number(code);
    for (int p : c.prompts) {
      ASSERT_TRUE(l.count(p)) << c.what;
      // The statement EF%=0 opens a field block, so finding it at this number proves where the
      // block starts.
      EXPECT_TRUE(l.at(p).starts_with(std::to_string(p) + " EF%=0:")) << c.what;
    }
    ASSERT_TRUE(l.count(c.e)) << c.what;
    EXPECT_TRUE(l.at(c.e).starts_with(std::to_string(c.e) + " IF SC% AND F7%")) << c.what;
    // The third addition line sits at E+160, which ties the addition section to E as well.
    EXPECT_TRUE(l.at(c.e + 160).starts_with(std::to_string(c.e + 160) + " RP%=M0%+TB%+1:"))
        << c.what;
    // The final menu holds the highest line number of the generated part.
    EXPECT_EQ(l.rbegin()->first, 32650) << c.what;
    EXPECT_EQ(l.lower_bound(c.e + 170)->first, 30400) << c.what;  // nothing after E+160
    if (!c.absent.empty()) {
      // Looks through all sections, so the dropped text cannot turn up under another number
      // either.
      for (const auto& [n, text] : l) EXPECT_EQ(text.find(c.absent), std::string::npos) << n;
    }
    // The numbers shown are the ones drawn: texts, prompts and E to E+130.
    EXPECT_EQ(code.sections[0].numbers.back(), c.e + 130) << c.what;
    EXPECT_EQ(code.sections[1].numbers, (std::vector<int>{c.e + 140, c.e + 150, c.e + 160}));
  }
  // The text on the fourth screen line is row 5, and its two leading blanks become column 3. It
  // takes 2630, the number E has when no text follows.
  const std::map<int, std::string> later = by_number(generate(
      on_screen(two, {{14, "CODE>XXXX"}, {14, "NAME?XXXXXXXX"}, {}, {12, "  END OF FORM"}})));
  EXPECT_EQ(later.at(2630), "2630 LOCATE 5,3:COLOR 12:PRINT \"END OF FORM\";");
}

TEST(FieldBlocks, NumericAndTextFieldsDifferInTheirJumpAndInputLines) {
  // Covers one field of each sort behind a text key: mixed text, whole number, decimals with and
  // without digits before the point, and the dollar image. make_table puts them on rows 2 to 7.
  const TableVars t = gen1::make_table({{"CODE", "XXXX"},
                                        {"NAME", "AAAXX"},
                                        {"QTY", "###"},
                                        {"RATE", "##.##"},
                                        {"SHARE", ".##"},
                                        {"COST", "$$$"}});
  const std::map<int, std::string> l = by_number(generate(t));
  // Prompt lines 2370, 2510, 2640, ...: jump line L+60, input line L+70.
  struct Case {
    // The prompt's line number; after the key the prompts are 130 apart, 12 lines and a format
    // line.
    int l;
    std::string jump, input;
  } cases[] = {
      {2510, "2570 IF JP%>0 THEN 2600", "2580 LOCATE 3,7:GOSUB 30"},
      {2640, "2700 HX$=\"0\":IF JP%>0 THEN LOCATE 4,6:GOSUB 1590:GOTO 2730",
       "2710 LOCATE 4,6:GOSUB 30:GOSUB 1590"},
      {2770, "2830 HX$=\"0.00\":IF JP%>0 THEN LOCATE 5,7:GOSUB 1590:GOTO 2860",
       "2840 LOCATE 5,7:GOSUB 30:GOSUB 1590"},
      {2900, "2960 HX$=\".00\":IF JP%>0 THEN LOCATE 6,8:GOSUB 1590:GOTO 2990",
       "2970 LOCATE 6,8:GOSUB 30:GOSUB 1590"},
      {3030, "3090 HX$=\"0\":IF JP%>0 THEN LOCATE 7,7:GOSUB 1590:GOTO 3120",
       "3100 LOCATE 7,7:GOSUB 30:GOSUB 1590"},
  };
  // A text field just jumps to L+90. A numeric one first sets HX$ to the zero of its image and has
  // routine 1590 called at the input column, and it calls 1590 again after the input.
  for (const Case& c : cases) {
    EXPECT_EQ(l.at(c.l + 60), c.jump);
    EXPECT_EQ(l.at(c.l + 70), c.input);
  }
  // The code has one digit per image character: A gives 1 and X gives 2.
  EXPECT_EQ(l.at(2520), "2520 I$=\"11122\":IN%=2 ");
  // The point gives 5 and the digits 3, and a decimal image gets a closing "*" that stands for no
  // screen position.
  EXPECT_EQ(l.at(2910), "2910 I$=\"533*\":IN%=5 ");
  EXPECT_EQ(l.at(2500), "2500 IF AM% THEN GOSUB 1340");  // a text key is padded only
  // This is L+120 of the second field, the line that is left out after the last field.
  EXPECT_EQ(l.at(2630), "2630 IF AM% THEN GOSUB 1340");
  EXPECT_EQ(l.at(2920), "2920 GOSUB 1310:PRINT \".__\";");
  // Without a point in the code the zero is a single digit; with one, the decimals are filled up.
  EXPECT_EQ(zero_text("3333"), "0");
  EXPECT_EQ(zero_text("33333533*"), "0.00");
}

TEST(FieldBlocks, TheAdditionLineUsesTheKeyKind) {
  // make_table allows 7000, 5000 and 3500 records for numeric keys of 4, 6 and 8 digits, which
  // lead to an integer, a single and a double key array. The Large model takes the double array
  // even for the short key.
  struct Case {
    const char* key;
    bool large;
    std::string key_text;  // the part after RP%=M0%+TB%+1:
    std::string kept;      // the key array element, once the row is written
  } cases[] = {
      {"XXXX", false, "KY$=F$(1):", "K$(TB%)=KY$"},
      {"####", false,
       "KY%=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY%),1-(KY%>=0))+SPACE$(KB%),KB%):", "K%(TB%)=KY%"},
      {"######", false,
       "KY=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY),1-(KY>=0))+SPACE$(KB%),KB%):", "K(TB%)=KY"},
      {"########", false,
       "KY#=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY#),1-(KY#>=0))+SPACE$(KB%),KB%):", "K#(TB%)=KY#"},
      {"####", true,
       "KY#=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY#),1-(KY#>=0))+SPACE$(KB%),KB%):", "K#(TB%)=KY#"},
  };
  for (const Case& c : cases) {
    const std::map<int, std::string> l =
        by_number(generate(gen1::make_table({{"KEY", c.key}, {"NAME", "XXXX"}}, c.large)));
    // Two fields without text runs put E at 2630, so the addition line is 2790. Its text is
    // compared whole, with the key conversion and the array element as the parts that vary.
    EXPECT_EQ(l.at(2790),
              "2790 RP%=M0%+TB%+1:" + c.key_text +
                  "S%=RP%:LRN%=RP%:T$=MID$(STR$(RP%),2):GOSUB 31000:TB%=TB%+1:T5%=T5%+1:" + c.kept +
                  ":NU%=S%:MU%=-1:GOTO 2280")
        << c.key;
  }
}

TEST(FieldTables, EachLineReadsItsOwnDataAndRelationalAddsOperatorsAndTypes) {
  TableVars t = gen1::make_table({{"PART", "######"}, {"NAME", "XXXXXXXX"}, {"QTY", "###"}});
  std::map<int, std::string> l = by_number(generate(t));
  // Each line restores to its own number before reading, so the READ loops do not depend on the
  // order in which the lines run. The starts are running sums of the widths: 0, 6 and 6 + 8 = 14.
  EXPECT_EQ(l.at(30400), "30400 RESTORE 30400:FOR Z%=1 TO MX%:READ FE%(Z%):NEXT:DATA 0,6,14");
  EXPECT_EQ(l.at(30410), "30410 RESTORE 30410:FOR Z%=1 TO MX%:READ FL%(Z%):NEXT:DATA 6,8,3");
  EXPECT_EQ(
      l.at(30420),
      "30420 KEY 1,\"^\"+CHR$(13):KEY 2,\"\":KEY 3,\"*^\"+CHR$(13):KEY 4,\"\":KEY "
      "5,\"<\"+CHR$(13):KEY 6,\"\":KEY 7,\"S *^\"+CHR$(13):KEY 8,\"\":KEY 9,\"\":KEY 10,\"\"");
  EXPECT_EQ(l.at(30430),
            "30430 RESTORE 30430:FOR Z%=1 TO 10:READ FK$(Z%):NEXT:DATA \" ^  \",\" NA \",\" *^ "
            "\",\" NA \",\" <  \",\" NA \",\"S*^ \",\" NA \",\" NA \",\"NA\"");
  EXPECT_EQ(l.at(30440), "30440 RETURN");
  EXPECT_FALSE(l.count(30450));
  EXPECT_EQ(l.at(2890 - 10).find("SE%"), std::string::npos);
  // Without the flag no relational routine may appear in this range, as nothing would call it.
  for (const auto& [n, text] : l) EXPECT_FALSE(n >= 750 && n <= 990) << n;

  // The same table with the flag on gains operator names and field types at 30420 and 30430, so
  // the soft key lines and the RETURN move up by 20.
  t.relational = -1;
  l = by_number(generate(t));
  EXPECT_EQ(l.at(30420),
            "30420 RESTORE 30420:FOR Z%=1 TO 10:READ OP$(Z%):NEXT:DATA "
            "\"~\",\"<\",\">\",\"=\",\"<=\",\">=\",\"<>\",\"=<\",\"=>\",\"><\"");
  EXPECT_EQ(l.at(30430), "30430 RESTORE 30430:FOR Z%=1 TO MX%:READ T%(Z%):NEXT:DATA 0,8,0");
  EXPECT_NE(l.at(30440).find("KEY 7,\"SN *^\"+CHR$(13)"), std::string::npos);
  EXPECT_NE(l.at(30450).find(",\"SN*^\","), std::string::npos);
  EXPECT_EQ(l.at(30460), "30460 RETURN");
  // E = 2760: the relational scan is chosen first on E+90.
  EXPECT_EQ(l.at(2850),
            "2850 IF SE% THEN GOSUB 750:GOTO 2870 ELSE KC$=LEFT$(F$(1),1):IF KC$=AS$ THEN "
            "ST%=1:GOSUB 250");
}

TEST(Sections, TitlesAndNumbersFollowThePass) {
  TableVars t = gen1::make_table({{"PART", "######"}, {"NAME", "XXXXXXXX"}});
  struct Shown {
    std::string title;
    std::vector<int> numbers;
    bool pause;
  };
  // Two fields give E = 2630, so the first section shows 2370, 2510 and then E to E+130. The
  // numbers inside a field block are not shown, because the counter is set past them and not
  // drawn.
  const std::vector<Shown> plain = {
      {"Defining Data-Field(s).          ",
       {2370, 2510, 2630, 2640, 2650, 2660, 2670, 2680, 2690, 2700, 2710, 2720, 2730, 2740, 2750,
        2760},
       false},
      {"File Record Addition.            ", {2770, 2780, 2790}, false},
      {"Keyboard Input/Verification.     ", {1000}, true},
      {"Table Data Print/Dump Routines.  ", {30000}, true},
      {"File Read/Write Input/Output.    ", {30300}, true},
      {"Field Formatting.                ", {1330}, true},
      {"Random Record Dynamic Deletion.  ", {31600}, true},
      {"Binary/Sequential Searches.      ", {90}, true},
      {"Final Code - Continue/Exit -     ", {32600}, false},
  };
  Pass2Code code = generate(t);
  ASSERT_EQ(code.sections.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(code.sections[i].title, plain[i].title);
    EXPECT_EQ(code.sections[i].numbers, plain[i].numbers) << plain[i].title;
    EXPECT_EQ(code.sections[i].pause, plain[i].pause) << plain[i].title;
  }
  // The comparison with "*" is -1 when true, so the closing star is not counted: 33333533* has 9
  // characters and LW becomes 8. This routine travels in the search section even though the number
  // shown there is 90.
  EXPECT_EQ(code.sections[7].lines,
            (std::vector<std::string>{"1310 LW=LEN(I$)+(RIGHT$(I$,1)=\"*\"):RETURN"}));
  // A marker section shows its number and adds nothing to the work file.
  EXPECT_TRUE(code.sections[2].lines.empty());
  EXPECT_EQ(code.sections[8].lines.front().substr(0, 11), "32600 JP%=0");

  t.relational = -1;
  code = generate(t);
  ASSERT_EQ(code.sections.size(), plain.size() + 1);
  // The relational section goes in before the final code, which moves from index 8 to 9.
  EXPECT_EQ(code.sections[8].title, "Relational Searches.             ");
  // 25000, then the comparison tests drawn with the line counter.
  EXPECT_EQ(code.sections[8].numbers, (std::vector<int>{25000, 1820, 1830, 1840, 1850, 1860, 1870,
                                                        1880, 1890, 1900, 1910, 1920, 1930, 1940}));
  EXPECT_EQ(code.sections[9].title, plain[8].title);
  // With date searching the tests start 20 higher, at 1840, because 1820 then holds the row's date
  // conversion; their number stays 13, and 25000 makes 14.
  t.date_search = -1;
  code = generate(t);
  EXPECT_EQ(code.sections[8].numbers.size(), 14u);
  EXPECT_EQ(code.sections[8].numbers[1], 1840);
  EXPECT_EQ(code.sections[8].numbers.back(), 1960);
}

// The relational lines: none without the flag; the dispatch sends code 8 to
// the contains test; the date variant adds its value and row conversions
// in the table's date order; the input screen takes a second page after
// 16 fields, and a long label is cut.
TEST(RelationalSearch, LinesFollowTheFlagsAndTheFields) {
  std::vector<gen1::FieldSpec> fields = {{"CODE", "XXXX"}, {"A LABEL OF MORE THAN TWENTY", "##"}};
  // Seventeen fields are one more than fit on the first input page.
  for (int f = 3; f <= 17; ++f) fields.push_back({"F" + std::to_string(f), "X"});
  TableVars t = gen1::make_table(fields);
  // Collects the numbers that belong to relational searching alone. The field formatting routines
  // from 1310 to 1360 lie outside these ranges, so the set is empty while the flag is off.
  const auto relational = [](const std::map<int, std::string>& l) {
    std::set<int> out;
    for (const auto& [n, text] : l) {
      if ((n >= 750 && n <= 990) || (n >= 1630 && n <= 1960) || (n >= 25000 && n <= 28020)) {
        out.insert(n);
      }
    }
    return out;
  };
  EXPECT_TRUE(relational(by_number(generate(t))).empty());

  t.relational = -1;
  std::map<int, std::string> l = by_number(generate(t));
  // Codes select by position in the list: the eighth target is 1820, the same as the first.
  EXPECT_EQ(l.at(1810),
            "1810 ON OC% GOTO 1820,1830,1840,1850,1860,1870,1880,1820,1890,1900,1910,1920,"
            "1930,1940");
  // The date conversion line and the highest test numbers belong to the date variant.
  EXPECT_FALSE(l.count(1740) || l.count(1950));
  EXPECT_NE(l.at(25020).find("PRINT \"A LABEL OF MORE THAN... \";"), std::string::npos);
  // Field 17 starts the second page at row 4 after a call of 1560. Stepping back from it calls
  // 1560 again before returning to field 16, which is at row 19 on the first page.
  EXPECT_EQ(l.at(25170).find("25170 GOSUB 1560:LOCATE 4,2:"), 0u);
  EXPECT_NE(l.at(25170).find("IF X% THEN GOSUB 1560:GOTO 25160 ELSE IN%=17:"), std::string::npos);
  EXPECT_EQ(l.at(25160).find("25160 LOCATE 19,2:"), 0u);
  EXPECT_EQ(l.at(25180).find("25180 JP%=0:"), 0u);
  // Pins the total, so a relational line gained or lost is noticed even where its text is not
  // checked.
  EXPECT_EQ(relational(l).size(), 76u);

  // Year, month and day of a date value (1740) and of a row value (1820)
  // in American and in European order.
  t.date_search = -1;
  // Both orders are rearranged into year, month, day, so that plain text comparison follows the
  // calendar. The year is the third group in either case; the American form then takes the first
  // group and the European one the second.
  const struct {
    int european;
    const char* value;
    const char* row;
  } orders[] = {
      {0, "M$=MID$(CD$,1+2*V1%,2)+MID$(CD$,1,2)+MID$(CD$,1+V1%,2)",
       "AX$=MID$(AX$,1+2*CD%,2)+MID$(AX$,1,2)+MID$(AX$,1+CD%,2)"},
      {-1, "M$=MID$(CD$,1+2*V1%,2)+MID$(CD$,1+V1%,2)+MID$(CD$,1,2)",
       "AX$=MID$(AX$,1+2*CD%,2)+MID$(AX$,1+CD%,2)+MID$(AX$,1,2)"},
  };
  for (const auto& o : orders) {
    t.european = o.european;
    l = by_number(generate(t));
    EXPECT_NE(l.at(1740).find(o.value), std::string::npos) << o.european;
    EXPECT_NE(l.at(1820).find(o.row), std::string::npos) << o.european;
    // The dispatch line gains the date statement in front, and its first target moves from 1820 to
    // 1840.
    EXPECT_EQ(l.at(1810).substr(0, 30), "1810 AX$=X0$:ON OC% GOTO 1840,");
  }
}

TEST(ScreenWalk, SplitsLinesIntoTextRunsAndFields) {
  // The blank first line yields no element but still counts as a row, so the key is on row 3. The
  // second line mixes two fields with text, and the third has a bare marker as its prompt.
  const TableVars t =
      on_screen({{"A", "XX"}, {"B", "##.#"}, {"C", "A"}},
                {{14, "   "}, {10, " KEY>XX  MID TEXT  AMOUNT ?#=#.# MORE"}, {9, "?A and on"}});
  const std::vector<ScreenElement> e = walk_screen(t);
  ASSERT_EQ(e.size(), 4u);  // " and on" follows the last field's image
  EXPECT_EQ(e[0].text, "KEY>");
  EXPECT_EQ(e[0].row, 3);
  EXPECT_EQ(e[0].column, 2);
  // The prompt KEY> fills columns 2 to 5, which puts the image at 6.
  EXPECT_EQ(e[0].input_column, 6);
  EXPECT_EQ(e[1].text, "MID TEXT  AMOUNT ?");  // a marker ends the run as a prompt
  EXPECT_TRUE(e[1].is_field);
  EXPECT_EQ(e[1].code, "3353*");  // "=" is passed over
  EXPECT_EQ(e[1].mask, "__._");
  // Starts count image characters and not screen columns, so the second field begins right after
  // the two of the key.
  EXPECT_EQ(e[1].start, 2);
  EXPECT_EQ(e[2].text, "MORE");
  EXPECT_FALSE(e[2].is_field);
  // The second prompt runs from column 10 to 27 and its image, with the extra "=", to 32; after
  // one blank the text begins at 34.
  EXPECT_EQ(e[2].column, 34);
  EXPECT_EQ(e[3].text, "?");
  EXPECT_EQ(e[3].colour, 9);
  // Fields are numbered apart from texts: the fourth element is the third field.
  EXPECT_EQ(e[3].number, 3);
}

TEST(TableParams, TheFileHoldsPromptsCodesAndPlaces) {
  const TableVars t = on_screen({{"Part No", "####"}, {"Unit Price", "#####.##"}},
                                {{14, "Part No>#### Unit Price   ?#####.##"}});
  // An entry is the prompt, the codes, and a line with colour, start and length. After the "*" the
  // last line holds the number of fields and the record width, 4 + 8 = 12.
  EXPECT_EQ(generate(t).table_params,
            "Part-No>\r\n3333\r\n 14 , 0 , 4 \r\n"
            "Unit-Price?\r\n33333533*\r\n 14 , 4 , 8 \r\n"
            "*\r\n 0 \r\n 2 , 12 \r\n");
  // A prompt that is nothing but its marker stays as it is, and blanks before the marker are
  // dropped.
  EXPECT_EQ(compressed_prompt("?"), "?");
  EXPECT_EQ(compressed_prompt(" ?"), "?");
  // Inner blanks become one hyphen each, so two of them give two; the blank before the marker
  // gives none.
  EXPECT_EQ(compressed_prompt("A  B >"), "A--B>");
}

}  // namespace
}  // namespace gt::gen2
