/*
 * Runs skeleton_lines() on small tables and checks the generated program in two ways. The first
 * two tests take the lines as a list, for unique numbers, allowed ranges, line length and emission
 * order. The others look up single lines through by_number() and compare the text that a key type,
 * option or setting puts into them. That map loses order and duplicates, so checks on either must
 * use the list. Much of the expected text is fixed template text, so an edit to a template can
 * fail tests here too.
 */
#include "gen1/skeleton.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gen1/test_table.h"

namespace gt::gen1 {
namespace {

using Lines = std::vector<std::string>;

// Leaves the drive, cursor line and printer settings at their defaults; a test that needs others
// sets them on the result.
GenerationInput input_for(TableVars t) {
  GenerationInput in;
  in.table = std::move(t);
  return in;
}

// The widths are 6, 20 and 7: a record length of 33 with the key and 27 without it, numbers that
// the expected lines below depend on.
const std::vector<FieldSpec> kStock{
    {"PART NUMBER", "######"}, {"DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"}, {"PRICE", "####.##"}};

// The generated lines by number.
std::map<int, std::string> by_number(const Lines& lines) {
  // std::stoi stops at the blank after the line number. A number that occurs twice keeps just its
  // later line.
  std::map<int, std::string> m;
  for (const std::string& l : lines) m[std::stoi(l)] = l;
  return m;
}

TEST(Skeleton, EveryLineIsNumberedOnceWithinTheFirstPassRangesAndFitsABasicLine) {
  // The first pass's part of the line-number map.
  const std::pair<int, int> ranges[] = {
      {1, 1},         {5, 5},         {10, 90},       {100, 340},    {400, 500},     {600, 630},
      {700, 740},     {1000, 1300},   {1520, 1600},   {2000, 2360},  {30000, 30390}, {30700, 30800},
      {31000, 31010}, {31600, 31600}, {32000, 32120}, {33000, 33210}};
  std::vector<TableVars> tables{make_table(kStock), wide_table(18, 76), wide_table(2, 1, true)};
  // Both options add text or lines, so they are switched on for the wide table, where the length
  // limit is closest.
  tables[1].relational = -1;
  tables[1].devices_flag = 1;
  tables[1].name = tables[1].data_name = "ABCDEF";  // the longest names and sizes
  for (const TableVars& t : tables) {
    Lines lines = skeleton_lines(input_for(t));
    std::set<int> seen;
    for (const std::string& l : lines) {
      int n = std::stoi(l);
      EXPECT_TRUE(seen.insert(n).second) << "twice: " << n;
      // std::stoi would also accept leading blanks or zeros; this demands the plain number at the
      // start, followed by a blank.
      EXPECT_EQ(l.substr(0, std::to_string(n).size() + 1), std::to_string(n) + " ") << l;
      bool in_range = false;
      for (auto [lo, hi] : ranges) in_range |= n >= lo && n <= hi;
      EXPECT_TRUE(in_range) << l;
      EXPECT_LE(l.size(), 255u) << l;
      // A carriage return or line feed inside a line would split it in the written program.
      EXPECT_EQ(l.find_first_of("\r\n@"), std::string::npos) << l;
    }
    // The pass 1 entry points the second pass's lines use.
    for (int entry :
         {30,   40,   100,  250,  700,   720,   1000,  1520,  1530,  1540,  1550,  1560, 1590,
          2240, 2280, 2290, 2350, 30000, 30300, 30360, 30800, 31000, 31010, 31600, 32010}) {
      EXPECT_TRUE(seen.count(entry)) << entry;
    }
    EXPECT_EQ(seen.count(33000), t.devices_flag ? 1u : 0u);
  }
}

TEST(Skeleton, LinesComeInTheEmissionOrder) {
  Lines lines = skeleton_lines(input_for(make_table(kStock)));
  std::vector<int> order;
  for (const std::string& l : lines) order.push_back(std::stoi(l));
  // A missing number gets the position after the last line, so a check with EXPECT_LT alone does
  // not prove that its right-hand line exists.
  auto pos = [&](int n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  // Ascending up to the menu, where 2320 comes before 2300.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.begin() + pos(2290) + 1));
  // The lines are compared by place in the list, not by number: 2320 is emitted before 2300, so
  // the sorted check above ends at 2290.
  EXPECT_EQ(pos(2320), pos(2290) + 1);
  EXPECT_EQ(pos(2300), pos(2320) + 1);
  // Print routine, clearing the fields, the drive question, record reading,
  // the window, then the record writing and the exit path.
  EXPECT_EQ(pos(30000), pos(2360) + 1);
  EXPECT_LT(pos(30040), pos(30800));
  // The clearing of the fields at 30800 is emitted before the drive question at 30700, against the
  // numeric order.
  EXPECT_EQ(pos(30700), pos(30800) + 1);
  EXPECT_EQ(pos(30300), pos(30760) + 1);
  EXPECT_LT(pos(30300), pos(30360));
  EXPECT_EQ(pos(31000), pos(30360) + 1);
  EXPECT_EQ(order.back(), 32120);
}

// No case sets a row limit. K, K% and K# depend on the max_records that make_table() gives, which
// must be 5000, above 5000 and below 5000 for the first three; the Large model gives K# by itself.
TEST(Skeleton, KeyKindsChooseTheKeyArrayAndTheSearchVariant) {
  struct Case {
    std::string key_image;
    bool large;
    std::string dims;  // the key array in line 10
    std::string l120, l180;
  } cases[] = {
      {"######", false, ",K(200),", "IF K(N%)<>KY THEN 120", "IF VAL(K0$)>KY THEN"},
      {"####", false, ",K%(200),", "IF K%(N%)<>KY% THEN 120", "IF VAL(K0$)>KY% THEN"},
      {"#########", false, ",K#(200),", "IF K#(N%)<>KY# THEN 120", "IF VAL(K0$)>KY# THEN"},
      {"###", true, ",K#(200),", "IF K#(N%)<>KY# THEN 120", "IF VAL(K0$)>KY# THEN"},
      {"AAAA", false, ",K$(200),", "IF K$(N%)<>KY$ THEN 120", "IF K0$>KY$ THEN"},
  };
  for (const Case& c : cases) {
    auto lines = by_number(
        skeleton_lines(input_for(make_table({{"KEY", c.key_image}, {"NAME", "XX"}}, c.large))));
    EXPECT_NE(lines[10].find(c.dims), std::string::npos) << c.key_image;
    EXPECT_NE(lines[120].find(c.l120), std::string::npos) << c.key_image;
    // The key read from the index is text, so a numeric key needs VAL before the comparison; a
    // string key is compared as it stands.
    EXPECT_NE(lines[180].find(c.l180), std::string::npos) << c.key_image;
  }
  auto numeric = by_number(skeleton_lines(input_for(make_table(kStock))));
  // A true comparison is -1 in BASIC, so 1-(KY>=0) is 2 for a key of 12 and MID$ drops the blank
  // that STR$ puts in front; for -12 it is 1 and the minus sign stays.
  EXPECT_EQ(
      numeric[100].substr(numeric[100].find(" ELSE ")),
      " ELSE KY=VAL(F$(1)):KY$=LEFT$(MID$(STR$(KY),1-(KY>=0))+SPACE$(KB%),KB%):IF M0%>0 THEN 140");
  EXPECT_EQ(numeric[190], "190 IF VAL(K0$)<KY THEN K=K*L:MS=FNB(MS):GOTO 160");
  auto text = by_number(skeleton_lines(input_for(make_table({{"KEY", "AAAA"}, {"NAME", "XX"}}))));
  // Text keys are padded with blanks to KB%, the width at which K0$ is read, so that a short key
  // can equal its stored form.
  EXPECT_EQ(text[100].substr(text[100].find(" ELSE ")),
            " ELSE KY$=LEFT$(F$(1)+SPACE$(KB%),KB%):IF M0%>0 THEN 140");
  EXPECT_EQ(text[190], "190 IF K0$<KY$ THEN K=K*L:MS=FNB(MS):GOTO 160");
}

TEST(Skeleton, OptionsChangeTheirLines) {
  TableVars plain = make_table(kStock);
  TableVars options = plain;
  options.relational = -1;
  options.devices_flag = 1;
  auto p = by_number(skeleton_lines(input_for(plain)));
  auto o = by_number(skeleton_lines(input_for(options)));
  // With the relational option off a single blank takes the place of the extra arrays, which is
  // why the expected line ends in one.
  EXPECT_EQ(p[10], "10 DIM F$(3),H$(3),FE%(3),FL%(3),XS$(3),XC$(3),K(200),FK$(10) ");
  EXPECT_EQ(o[10],
            "10 DIM F$(3),H$(3),FE%(3),FL%(3),XS$(3),XC$(3),K(200),FK$(10),OP$(10),T%(3),"
            "FC$(3,1),FC#(3,1),OP%(3,1)");
  EXPECT_EQ(p[20], "20 MQ%=10000:T5%=0:D0%=0:MX%=3:S0$=\" \":AR$=\"<\":GOTO 2000");
  EXPECT_EQ(p[2240], "2240 YF%=0:D7%=0 ");
  EXPECT_EQ(o[2240], "2240 YF%=0:D7%=0:SE%=0 ");
  // The search target goes into both 2290 and 2320. Both must change together, or the two ways
  // into a search would lead to different routines.
  EXPECT_TRUE(p[2290].ends_with("SC%=-1:GOTO 2350"));
  EXPECT_TRUE(o[2290].ends_with("SC%=-1:GOTO 28000"));
  EXPECT_EQ(p[2320], "2320 IF YZ$=\"S\" THEN MT$=\"Search\":GOTO 2350");
  EXPECT_EQ(o[2320], "2320 IF YZ$=\"S\" THEN MT$=\"Search\":GOTO 28000");
  EXPECT_EQ(p[2340], "2340 BEEP:GOTO 2290");
  EXPECT_EQ(o[2340], "2340 GOTO 33000");
  EXPECT_EQ(p.count(33000), 0u);
  EXPECT_EQ(o.count(33000), 1u);
}

TEST(Skeleton, SubstitutesNamesSizesDriveDisplayAndPrinter) {
  GenerationInput in = input_for(make_table(kStock));
  in.table.name = "PARTS";
  in.table.data_name = "PARTD";
  in.table.border_colour = 1;
  in.drive = "C:";
  in.cursor_stop = 14;
  in.print.unit = 2;
  in.print.clear_code = 12;
  auto l = by_number(skeleton_lines(in));
  EXPECT_EQ(l[1], "1 REM \"PARTS.BAS\" - Written By Vardellion Rev 1.2 (A).");
  EXPECT_EQ(l[5].substr(0, 30), "5 REM Type: Table Data-Entry. ");
  // RECL% counts the key, 6 + 20 + 7 = 33, so FB% comes to 27 when the program runs, the same
  // length that data_width() gives.
  EXPECT_EQ(l[2000],
            "2000 P$=\"PARTS.BAS\":DF$=\"PARTD.DAT\":DI$=\"PARTD.PNT\":DK$=\"PARTS.KEY\":RECL%=33:"
            "KB%=6:FB%=RECL%-KB%:CF$=\"PARTS.CFG\":ON ERROR GOTO 32000");
  EXPECT_TRUE(l[2010].ends_with("IF ASC(WD$)<65 THEN WD$=\"C:\""));
  EXPECT_EQ(l[2040], "2040 XS$(3)=\"LPT2:\":XC$(3)=CHR$(12):KEY OFF:WIDTH 80");
  // The cursor line appears in the input routine and again in a screen routine; 14 must reach
  // both.
  EXPECT_NE(l[50].find("LOCATE ,,1,0,14:"), std::string::npos);
  EXPECT_NE(l[1540].find("LOCATE ,H8%,1,0,14:"), std::string::npos);
  EXPECT_EQ(l[1550], "1550 COLOR 15,0,1:CLS:RETURN");
  EXPECT_NE(l[2120].find("THEN X=5000"), std::string::npos);
  EXPECT_EQ(l[2130], "2130 IF X<1 OR X>5000 THEN BEEP:GOTO 2120");
  // An index entry is the key width plus 5: 5 bytes of pointer and 6 of key make LEN=11.
  EXPECT_NE(l[2220].find("OPEN DK$ AS #2 LEN=11:FIELD #2,5 AS PTR$,6 AS K0$:"), std::string::npos);
  EXPECT_NE(l[420].find("WD$=\"C:\""), std::string::npos);
  EXPECT_NE(l[430].find("SR$=\"PARTS.SYS\""), std::string::npos);
  EXPECT_TRUE(l[430].ends_with("RUN \"PARTS-S\""));
  EXPECT_EQ(l[32080], "32080 IF ZZ$=\"R\" THEN RUN \"PARTS\"");

  // A clear code of 0 means none and must give an empty string, not CHR$(0), which would send a
  // character to the printer.
  in.print.clear_code = 0;
  in.table.large_model = -1;
  l = by_number(skeleton_lines(in));
  EXPECT_EQ(l[2040], "2040 XS$(3)=\"LPT2:\":XC$(3)=\"\":KEY OFF:WIDTH 80");
  EXPECT_EQ(l[2130], "2130 IF X<1 OR X>9500 THEN BEEP:GOTO 2120");
}

TEST(Skeleton, HeadingOrNone) {
  TableVars t = make_table(kStock);
  auto with = by_number(skeleton_lines(input_for(t)));
  EXPECT_EQ(with[1560].substr(0, 62),
            "1560 GOSUB 1550:LOCATE 1,35:COLOR 14:PRINT \"STOCK TABLE\";:N0%=");
  // Colour 0 is replaced by 15 in the generated line; the table's own value stays 0.
  t.heading_colour = 0;
  EXPECT_NE(by_number(skeleton_lines(input_for(t)))[1560].find(":COLOR 15:"), std::string::npos);
  // An empty heading removes its LOCATE, COLOR and PRINT together with one colon, so no empty
  // statement is left between GOSUB 1550 and N0%.
  t.heading.clear();
  EXPECT_EQ(by_number(skeleton_lines(input_for(t)))[1560],
            "1560 GOSUB 1550:N0%=NU%-D0%:NL%=MS%-N0%:PU%=INT((N0%/MS%)*100+.05):"
            "IF M9%=0 THEN M0%=NU%-TB%:M9%=-1");
}

}  // namespace
}  // namespace gt::gen1
