// The Normal-model sort program as text: the lines where tables differ
// (key array, widths, names, colours, cursor), and the line format.
#include <gtest/gtest.h>

#include <map>

#include "gen1/test_table.h"
#include "gen2/pass2_code.h"

namespace gt::gen2 {
namespace {

using gen1::make_table;

// Generates the sort program and indexes its lines by number. It also checks each line against the
// 255-character limit and the complete numbering, so a test that merely calls it is already
// checking something.
std::map<int, std::string> sort_program(const TableVars& t, int cursor_stop = 7) {
  GenerationInput in;
  in.table = t;
  in.cursor_stop = cursor_stop;
  std::map<int, std::string> m;
  std::vector<int> numbers;
  for (const std::string& l : normal_sort_lines(in)) {
    EXPECT_LE(l.size(), 255u) << l;
    // stoi stops at the blank after the line number, so the rest of the statement is ignored.
    numbers.push_back(std::stoi(l));
    m[numbers.back()] = l;
  }
  // Lines 1, 5 and then 10 to 630 in steps of 10, in that order.
  std::vector<int> expected{1, 5};
  for (int n = 10; n <= 630; n += 10) expected.push_back(n);
  // The vector is compared because the map would hide lines that are out of order or numbered
  // twice.
  EXPECT_EQ(numbers, expected);
  return m;
}

TableVars numeric(int max_records) {
  TableVars t = make_table({{"PART", "######"}, {"NAME", "XXXX"}});
  // Overrides the 5000 that make_table derives for a six-digit key, so the limits on both sides of
  // 5000 can be tried with one key image.
  t.max_records = max_records;
  return t;
}

// Holds the expected fragments in which the sort programs differ. They are matched as a beginning,
// an end, a part or a whole line, depending on the field.
struct KeyCase {
  const char* what;
  TableVars table;
  const char* dim;    // line 20 up to the fixed arrays
  const char* load;   // the key statement of line 80
  const char* run;    // the run test of line 150
  const char* i_lt;   // line 210
  const char* head;   // line 340
  const char* write;  // the end of line 360: a run entry written
};

// The number of records picks the numeric array: below 5000 double precision, at 5000 single,
// above it integer. The bounds are the maximum plus 200, so 4999 gives 5199; a four-character text
// key is capped at 2000 records and gives 2200.
TEST(NormalSort, TheKeyArrayFollowsTheKeyKindAndTheMaximumRecords) {
  const KeyCase cases[] = {
      {"4999: double", numeric(4999), "20 DIM F#(5199),LRN%(5199),RP%(5199),", "F#(R)=VAL(K0$)",
       "IF F#(R)>=F#(MP%) THEN", "210 IF F#(P%(I%))<F#(M%) THEN", "340 AK#=F#(P%(O%))",
       ":IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=MID$(STR$(FK#),2+(FK#<Z%)):"
       "RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING \"####\";MX%;"},
      {"5000: single", numeric(5000), "20 DIM F(5200),LRN%(5200),RP%(5200),", "F(R)=VAL(K0$)",
       "IF F(R)>=F(MP%) THEN", "210 IF F(P%(I%))<F(M%) THEN", "340 AK=F(P%(O%))",
       ":IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=MID$(STR$(FK),2+(FK<Z%)):"
       "RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING \"####\";MX%;"},
      {"5001: integer", numeric(5001), "20 DIM F0%(5201),LRN%(5201),RP%(5201),", "F0%(R)=VAL(K0$)",
       "IF F0%(R)>=F0%(MP%) THEN", "210 IF F0%(P%(I%))<F0%(M%) THEN", "340 AK0%=F0%(P%(O%))",
       ":IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=MID$(STR$(FK0%),2+(FK0%<Z%)):"
       "RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING \"####\";MX%;"},
      {"text", make_table({{"CODE", "AAAA"}, {"NAME", "XXXX"}}),
       "20 DIM F$(2200),LRN%(2200),RP%(2200),", "F$(R)=K0$", "IF F$(R)>=F$(MP%) THEN",
       "210 IF F$(P%(I%))<F$(M%) THEN", "340 A%=P%(O%)",
       ":IF LRN%(R)<=MQ% THEN MX%=MX%+O%:LSET K0$=F$(R):"
       "RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:LOCATE 17,33:PRINT USING \"####\";MX%;"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A line that is absent reads as an empty string through operator[], so the checks below fail
    // with a message and do not crash.
    auto l = sort_program(c.table);
    EXPECT_TRUE(l[20].starts_with(c.dim)) << l[20];
    EXPECT_TRUE(
        l[20].ends_with("DP%(200),P%(200),F%(256),E%(256):EC=0:EL=0:S0$=\" \":MP%=0:NS%=0:"
                        "X%=0:DK%=0:MQ%=10000:SW%=256"))
        << l[20];
    // The colons on both sides make sure that the whole statement is matched, not the tail of a
    // longer one.
    EXPECT_NE(l[80].find(std::string(":") + c.load + ":LRN%(R)=VAL(PTR$):"), std::string::npos)
        << l[80];
    EXPECT_NE(l[150].find(c.run), std::string::npos) << l[150];
    EXPECT_TRUE(l[210].starts_with(c.i_lt)) << l[210];
    EXPECT_EQ(l[340], c.head);
    EXPECT_TRUE(l[360].ends_with(c.write)) << l[360];
  }
}

// With a numeric key the merge keeps the two values being compared in AK# and FK#. A key is
// written with MID$ from position 2+(key<Z%): with Z% at zero, 12 starts at 2 and loses the blank
// of STR$, while -7 starts at 1 and keeps its minus sign.
TEST(NormalSort, ANumericMergeHoldsBothHeadsAndWritesNegativeKeysWithTheirSign) {
  auto l = sort_program(numeric(3500));
  EXPECT_EQ(l[350], "350 E%=RP%(QI%)-O%:IF E%<Z% THEN E%=NU%");
  EXPECT_TRUE(
      l[360].starts_with("360 FOR R=S% TO E%:FK#=F#(R):ON -(JP%<NS% AND AK#<FK#) GOSUB 390:"))
      << l[360];
  EXPECT_EQ(l[370], "370 NEXT R:IF E%<NU% THEN S%=E%+2:QI%=QI%+O%:GOTO 350");
  EXPECT_EQ(l[400],
            "400 JP%=JP%+O%:R=P%(JP%):IF LRN%(R)<=MQ% THEN "
            "LSET K0$=MID$(STR$(AK#),2+(AK#<Z%)):GOSUB 490");
  EXPECT_EQ(l[420], "420 AK#=F#(P%(JP%+O%)):IF AK#<FK# THEN 400");
  EXPECT_EQ(l[440],
            "440 JP%=JP%+O%:R=P%(JP%):IF LRN%(R)<=MQ% THEN "
            "LSET K0$=MID$(STR$(F#(R)),2+(F#(R)<Z%)):GOSUB 490");
  EXPECT_EQ(l[460],
            "460 FOR R=O% TO NU%:IF LRN%(R)<=MQ% THEN MX%=MX%+O%:"
            "LSET K0$=MID$(STR$(F#(R)),2+(F#(R)<Z%)):RSET PTR$=STR$(LRN%(R)):PUT #1,MX%:"
            "LOCATE 17,33:PRINT USING \"####\";MX%;");
  // A text key is compared through the array by its index, A% or IP%, so no copies of the strings
  // are held.
  auto s = sort_program(make_table({{"CODE", "AAAA"}, {"NAME", "XXXX"}}));
  EXPECT_TRUE(s[360].starts_with("360 FOR R=S% TO E%:ON -(JP%<NS% AND F$(A%)<F$(R)) GOSUB 390:"))
      << s[360];
  EXPECT_EQ(s[420], "420 A%=P%(JP%+O%):IF F$(A%)<F$(IP%) THEN 400");
}

TEST(NormalSort, NamesWidthsAndColoursAreWrittenIn) {
  TableVars t = make_table({{"CODE", "XXXXXXXX"}, {"NAME", "XXXXXXXXXXXX"}, {"QTY", "###"}});
  t.name = t.data_name = "PARTS";
  t.border_colour = 9;
  auto l = sort_program(t, 14);
  EXPECT_EQ(l[1], "1 REM \"PARTS-S.BAS\" - Written By Vardellion Rev 1.2 (A).");
  EXPECT_EQ(l[5], "5 REM Type: Normal Model Table Sort. (C) Vardellion 1985, All Rights Reserved.");
  EXPECT_EQ(
      l[30],
      "30 P$=\"PARTS-S.BAS\":DK$=\"PARTS.KEY\":DF$=\"PARTS.DAT\":PP$=\"PARTS.PNT\":KEY OFF:"
      "COLOR 15,0,9:CLS:LOCATE 3,3,0:PRINT \"Program Name: \";P$;\" ... Data-File Name: \";DF$:"
      "LOCATE 5,3:COLOR 11:PRINT \"Data-File Logical Record Length: 23 Characters.\"");
  EXPECT_NE(l[40].find(":OPEN \"PARTS.SYS\" FOR INPUT AS #1:LINE INPUT #1,WD$:CLOSE #1:"),
            std::string::npos);
  // A key file record is the 5-character pointer plus the 8-character key, 13 in all; the data
  // file record is written as 23-8 because the key is not stored in it.
  EXPECT_TRUE(l[60].ends_with(":OPEN DK$ AS #1 LEN=13:OPEN DF$ AS #2 LEN=23-8")) << l[60];
  EXPECT_EQ(l[70], "70 FIELD #1,5 AS PTR$,8 AS K0$");

  EXPECT_TRUE(l[520].starts_with("520 COLOR 15,0,9:CLS:BEEP:")) << l[520];
  // The cursor stop passed as 14 reaches the LOCATE statement; the last check of this test uses
  // the default 7.
  EXPECT_NE(l[540].find(":LOCATE ,H8%,1,0,14:"), std::string::npos) << l[540];
  EXPECT_EQ(l[560], "560 IF ZZ$=\"R\" THEN RUN \"PARTS\"");
  // colour display: the cursor stops at line 7
  EXPECT_NE(sort_program(t)[540].find(":LOCATE ,H8%,1,0,7:"), std::string::npos);
}

TEST(NormalSort, TheLongestNameAndWidestRowFitABasicLine) {
  // Eighteen fields of 76 characters make a record of 1368 and a key entry of 81, so the widths
  // take up the most room in the generated lines.
  TableVars t = gen1::wide_table(18, 76);  // sort_program() checks every line
  t.name = t.data_name = "ABCDEF";
  t.border_colour = 15;
  auto l = sort_program(t, 14);
  EXPECT_TRUE(l[60].ends_with(":OPEN DK$ AS #1 LEN=81:OPEN DF$ AS #2 LEN=1368-76")) << l[60];
  // Above 5000 records the array is F0%, which has the longest name of the key arrays and so gives
  // the longest merge lines.
  TableVars n = numeric(5001);
  n.name = n.data_name = "ABCDEF";
  // The result is dropped on purpose: the length and numbering checks inside the helper are the
  // test.
  sort_program(n, 14);
}

}  // namespace
}  // namespace gt::gen2
