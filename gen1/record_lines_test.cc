/*
 * Checks the generated BASIC text for reading a data record and for the one-field window, mostly
 * by comparing whole lines, so a changed blank or comma fails too. The cases sit where the layout
 * changes: at field 12, which ends its FIELD line with a GET; at multiples of 255 bytes, where a
 * dummy or a threshold is added; and at 1020 bytes, where the near case moves into the last
 * threshold line.
 */
#include "gen1/record_lines.h"

#include <gtest/gtest.h>

namespace gt::gen1 {
namespace {

using Lines = std::vector<std::string>;

// The 110-byte dummy covers fields 2 to 12, 11 of 10 bytes. Field 18 does not end a group of 12,
// so the GET needs a line of its own.
TEST(ReadRecordLines, EighteenFieldsTakeTwoFieldLinesAndAGet) {
  std::vector<int> widths(18, 10);
  widths[0] = 6;  // the key is not in the data record
  widths[12] = 300 - 255;
  EXPECT_EQ(read_record_lines(widths),
            (Lines{"30300 FIELD #3,10 AS H$(2),10 AS H$(3),10 AS H$(4),10 AS H$(5),10 AS H$(6),"
                   "10 AS H$(7),10 AS H$(8),10 AS H$(9),10 AS H$(10),10 AS H$(11),10 AS H$(12)"
                   ":GET #3,RG%",
                   "30310 FIELD #3,110 AS D0$,45 AS H$(13),10 AS H$(14),10 AS H$(15),"
                   "10 AS H$(16),10 AS H$(17),10 AS H$(18) ",
                   "30320 GET #3,RG%:RETURN"}));
}

// 836 is 3 * 255 + 71, hence three full dummies and a rest of 71 before field 13.
TEST(ReadRecordLines, TheSecondLineCoversWideFieldsWith255ByteDummies) {
  std::vector<int> widths(14, 76);  // fields 2-12 hold 836 bytes
  EXPECT_EQ(read_record_lines(widths)[1],
            "30310 FIELD #3,255 AS D0$,255 AS D1$,255 AS D2$,71 AS D3$,76 AS H$(13),76 AS H$(14) ");
}

// Field 12 puts the GET on its own line, so just a RETURN follows; with 3 fields the FIELD line
// stays open and the GET comes with the RETURN.
TEST(ReadRecordLines, TwelveOrFewerFields) {
  EXPECT_EQ(read_record_lines(std::vector<int>(12, 3)),
            (Lines{"30300 FIELD #3,3 AS H$(2),3 AS H$(3),3 AS H$(4),3 AS H$(5),3 AS H$(6),"
                   "3 AS H$(7),3 AS H$(8),3 AS H$(9),3 AS H$(10),3 AS H$(11),3 AS H$(12)"
                   ":GET #3,RG%",
                   "30310 RETURN"}));
  EXPECT_EQ(read_record_lines({6, 20, 7}),
            (Lines{"30300 FIELD #3,20 AS H$(2),7 AS H$(3) ", "30310 GET #3,RG%:RETURN"}));
}

// The higher threshold must come first: a field start of 520 then leaves BZ% = 10, while testing
// 255 first would leave 265, more than one field variable holds.
TEST(FieldWindowLines, ARecordOf600BytesTestsAbove510And255) {
  EXPECT_EQ(field_window_lines(600),
            (Lines{"30360 IF SB%>510 THEN BZ%=SB%-510:FIELD #3,255 AS D1$,255 AS D2$,"
                   "BZ% AS D0$,FL%(FF%) AS X0$:RETURN",
                   "30370 IF SB%>255 THEN BZ%=SB%-255:FIELD #3,255 AS D1$,BZ% AS D0$,"
                   "FL%(FF%) AS X0$:RETURN",
                   "30380 IF SB%>0 THEN FIELD #3,SB% AS D0$,FL%(FF%) AS X0$:RETURN:"
                   "ELSE FIELD #3,FL%(FF%) AS X0$:RETURN"}));
}

// 254 bytes need no threshold and 255 the first one; 765 needs three, which with the near case use
// the numbers up to 30390.
TEST(FieldWindowLines, ThresholdsUpToTheRecordLength) {
  struct Case {
    int width;
    Lines starts;  // the start of each line
  } cases[] = {
      {254, {"30360 IF SB%>0 "}},
      {255, {"30360 IF SB%>255 ", "30370 IF SB%>0 "}},
      {765, {"30360 IF SB%>765 ", "30370 IF SB%>510 ", "30380 IF SB%>255 ", "30390 IF SB%>0 "}},
  };
  for (const Case& c : cases) {
    Lines lines = field_window_lines(c.width);
    ASSERT_EQ(lines.size(), c.starts.size()) << c.width;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].substr(0, c.starts[i].size()), c.starts[i]) << c.width;
    }
  }
}

// 1292 / 255 is 5, cut to 4 thresholds. They take 30360 to 30390, so the near case follows an ELSE
// in the last line.
TEST(FieldWindowLines, RecordsOf1020BytesAndMoreReachPastByte1020BelowLine30400) {
  for (int width : {1020, 1292}) {
    Lines lines = field_window_lines(width);
    ASSERT_EQ(lines.size(), 4u) << width;
    EXPECT_EQ(lines[0],
              "30360 IF SB%>1020 THEN BZ%=SB%-1020:FIELD #3,255 AS D1$,255 AS D2$,255 AS D3$,"
              "255 AS D4$,BZ% AS D0$,FL%(FF%) AS X0$:RETURN");
    EXPECT_EQ(lines[3],
              "30390 IF SB%>255 THEN BZ%=SB%-255:FIELD #3,255 AS D1$,BZ% AS D0$,FL%(FF%) AS X0$"
              ":RETURN:ELSE IF SB%>0 THEN FIELD #3,SB% AS D0$,FL%(FF%) AS X0$:RETURN:"
              "ELSE FIELD #3,FL%(FF%) AS X0$:RETURN");
  }
}

// An exact multiple of 255 adds no empty dummy for the rest; 600 leaves 90.
TEST(CoverFields, ChunksOf255AndTheRest) {
  EXPECT_EQ(cover_fields(0, "D", 0), "");
  EXPECT_EQ(cover_fields(255, "D", 0), ",255 AS D0$");
  EXPECT_EQ(cover_fields(600, "B", 1), ",255 AS B1$,255 AS B2$,90 AS B3$");
}

}  // namespace
}  // namespace gt::gen1
