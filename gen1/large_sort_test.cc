/*
 * Generates the sort program for small made-up tables and compares chosen BASIC lines with their
 * full text or a telling part of it. The tests go through one helper that indexes the program by
 * line number and checks the form of every line on the way. The tables vary in key length, key
 * kind, record length and name, the facts that change the generated text.
 */
#include "gen1/large_sort.h"

#include <gtest/gtest.h>

#include <map>

#include "gen1/test_table.h"

namespace gt::gen1 {
namespace {

// std::stoi reads the line number and stops at the space after it. Numbers must rise strictly,
// which also rules out a duplicate that would overwrite an entry of the map. The 255 limit is the
// longest line BASIC takes. Asking the map for an absent number yields an empty string, so the
// comparison fails.
std::map<int, std::string> sort_program(const TableVars& t, int cursor_stop = 7) {
  GenerationInput in;
  in.table = t;
  in.cursor_stop = cursor_stop;
  std::map<int, std::string> m;
  int last = 0;
  for (const std::string& l : large_sort_lines(in)) {
    int n = std::stoi(l);
    EXPECT_GT(n, last) << l;  // lines 10 to 630 in ascending order
    EXPECT_LE(l.size(), 255u) << l;
    last = n;
    m[n] = l;
  }
  EXPECT_EQ(m.begin()->first, 10);
  EXPECT_EQ(last, 630);
  return m;
}

// The key is left out of the data record, so 608 - 8 = 600 bytes are copied, and (600 + 254) / 255
// gives 3 LSETs.
TEST(LargeSort, ADataRecordOf600BytesIsCopiedInThreeChunks) {
  // A key of 8 and a data record of 7 x 76 + 68 = 255 + 255 + 90 bytes.
  std::vector<FieldSpec> fields{{"KEY", "########"}};
  for (int i = 0; i < 7; ++i) fields.push_back({"F", std::string(76, 'X')});
  fields.push_back({"G", std::string(68, 'X')});
  TableVars t = make_table(fields, true);
  auto l = sort_program(t);
  EXPECT_EQ(l[380],
            "380 CLOSE:OPEN SD$ FOR OUTPUT AS #2:CLOSE #2:OPEN DF$ AS #1 LEN=600:FIELD #1,"
            "255 AS B1$,255 AS B2$,90 AS B3$:OPEN SD$ AS #2 LEN=600:FIELD #2,255 AS D1$,"
            "255 AS D2$,90 AS D3$");
  EXPECT_EQ(l[400],
            "400 GET #1,PTR%(R):LSET D1$=B1$:LSET D2$=B2$:LSET D3$=B3$:PUT #2,R:LOCATE 17,33:"
            "PRINT USING \"####\";R;:NEXT R");
}

// With 18 fields of 76 characters the first is the key, leaving 17 x 76 = 1292 = 5 x 255 + 17
// bytes, hence six chunks.
TEST(LargeSort, TheLongestNamesAndRecordsFitABasicLine) {
  TableVars t = wide_table(18, 76);  // sort_program() checks every line
  t.large_model = -1;
  t.name = t.data_name = "ABCDEF";
  auto l = sort_program(t);
  EXPECT_NE(l[380].find("LEN=1292:FIELD #1,255 AS B1$,255 AS B2$,255 AS B3$,255 AS B4$,"
                        "255 AS B5$,17 AS B6$:"),
            std::string::npos);
}

// A key of 3 makes an index entry of 5 + 3 = 8 bytes and a block of five entries 40, the two LEN
// values for the same file.
TEST(LargeSort, KeyLengthSetsTheBlockAndEntryViews) {
  auto l = sort_program(make_table({{"KEY", "###"}, {"NAME", "XXXX"}}, true));
  EXPECT_TRUE(l[80].ends_with(":OPEN DK$ AS #1 LEN=40"));
  EXPECT_EQ(l[90],
            "90 FIELD #1,5 AS P$(1),3 AS K$(1),5 AS P$(2),3 AS K$(2),5 AS P$(3),3 AS K$(3),"
            "5 AS P$(4),3 AS K$(4),5 AS P$(5),3 AS K$(5)");
  EXPECT_EQ(l[100], "100 OPEN DK$ AS #2 LEN=8:FIELD #2,5 AS PTR$,3 AS K0$:LM%=INT(NU%/5)+1");
  EXPECT_EQ(l[310],
            "310 OPEN DK$ AS #1 LEN=40:FIELD #1,5 AS P$(1),3 AS K$(1),5 AS P$(2),3 AS K$(2),"
            "5 AS P$(3),3 AS K$(3),5 AS P$(4),3 AS K$(4),5 AS P$(5),3 AS K$(5):"
            "OPEN SK$ AS #2 LEN=8:FIELD #2,5 AS PT1$,3 AS K1$");
  EXPECT_EQ(l[380],
            "380 CLOSE:OPEN SD$ FOR OUTPUT AS #2:CLOSE #2:OPEN DF$ AS #1 LEN=4:FIELD #1,4 AS B1$:"
            "OPEN SD$ AS #2 LEN=4:FIELD #2,4 AS D1$");
}

TEST(LargeSort, NumericKeysCompareByValue) {
  auto n = sort_program(make_table({{"KEY", "###"}, {"NAME", "XXXX"}}, true));
  auto s = sort_program(make_table({{"KEY", "AAA"}, {"NAME", "XXXX"}}, true));
  EXPECT_NE(n[40].find(",F$(200),F#(200),P%(200),"), std::string::npos);
  EXPECT_NE(s[40].find(",F$(200),P%(200),"), std::string::npos);
  EXPECT_EQ(n[130],
            "130 GET #2,MP%:FM$=K0$:IF VAL(FR$)>=VAL(FM$) AND E0%=0 THEN NX%=NX%+1:MP%=RI% ELSE "
            "E0%=-1:NS%=NS%+1:P%(NS%)=NS%:F$(NS%)=FR$:F#(NS%)=VAL(FR$):LRN%(NS%)=PP%");
  EXPECT_EQ(s[130],
            "130 GET #2,MP%:FM$=K0$:IF FR$>=FM$ AND E0%=0 THEN NX%=NX%+1:MP%=RI% ELSE "
            "E0%=-1:NS%=NS%+1:P%(NS%)=NS%:F$(NS%)=FR$:LRN%(NS%)=PP%");
  EXPECT_EQ(n[190], "190 IF F#(P%(I%))<F#(M%) THEN I%=I%+1:GOTO 190");
  EXPECT_EQ(s[200], "200 IF F$(P%(J%))>F$(M%) THEN J%=J%-1:GOTO 200");
  EXPECT_NE(n[340].find("IF F#(P%(PN%+O%))<VAL(K$(K%)) THEN"), std::string::npos);
  EXPECT_NE(s[440].find("IF F$(P%(PN%+O%))<K$(K%) THEN"), std::string::npos);
}

// Only `name` is changed, and the file names and the RUN line must all follow it. The record
// length 7 is the key's 3 plus the 4 of NAME.
TEST(LargeSort, NameBorderAndCursor) {
  TableVars t = make_table({{"KEY", "###"}, {"NAME", "XXXX"}}, true);
  t.name = "PARTS";
  t.border_colour = 4;
  auto l = sort_program(t, 14);
  EXPECT_EQ(l[10], "10 REM \"PARTS-S.BAS\" - Written By Vardellion Rev 1.2 (A).");
  EXPECT_EQ(l[20].substr(0, 36), "20 REM Type: Large Model Table Sort.");
  EXPECT_TRUE(l[50].starts_with(
      "50 P$=\"PARTS-S.BAS\":DK$=\"PARTS.KEY\":DF$=\"PARTS.DAT\":PP$=\"PARTS.PNT\":"));
  EXPECT_TRUE(l[50].ends_with("PRINT \"Data-File Logical Record Length: 7 Characters.\""));
  EXPECT_NE(l[60].find("OPEN \"PARTS.SYS\" FOR INPUT AS #1"), std::string::npos);
  EXPECT_EQ(l[510].substr(0, 24), "510 COLOR 15,0,4:CLS:BEE");
  EXPECT_NE(l[530].find("LOCATE ,H8%,1,0,14:"), std::string::npos);
  EXPECT_EQ(l[550], "550 IF ZZ$=\"R\" THEN RUN \"PARTS\"");
}

}  // namespace
}  // namespace gt::gen1
