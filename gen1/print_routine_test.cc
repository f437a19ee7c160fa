#include "gen1/print_routine.h"

#include <gtest/gtest.h>

namespace gt::gen1 {
namespace {

using Lines = std::vector<std::string>;

const char kOpen[] =
    "30000 IF FO%=0 THEN CLOSE #1:FO%=-1:OPEN XS$(3) FOR OUTPUT AS #1:PRINT #1,XC$(3);";

PrintParams params(int format, int skip, int width) {
  PrintParams p;
  p.format = format;
  p.skip_line = skip;
  p.line_length = width;
  return p;
}

// Fields whose label + image + 2 is `size`.
std::vector<Field> sized(const std::vector<int>& sizes) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    fields.push_back({14, "L" + std::to_string(i + 1), std::string(sizes[i] - 4 - (i >= 9), 'X')});
  }
  return fields;
}

TEST(PrintRoutine, OneFieldPerLineWithSkipLine) {
  std::vector<Field> fields{{14, "PART", "####"}, {14, "NAME", "XXXX"}, {14, "PRICE", "##.##"}};
  EXPECT_EQ(print_routine_lines(fields, params(1, 1, 80)),
            (Lines{kOpen, "30010 PRINT #1,\"PART:\";H$(1)", "30020 PRINT #1,\"NAME:\";H$(2)",
                   "30030 PRINT #1,\"PRICE:\";H$(3)", "30040 PRINT #1,S0$:RETURN"}));
  EXPECT_EQ(print_routine_lines(fields, params(1, 0, 80)).back(), "30040 RETURN");
}

TEST(PrintRoutine, PackedBreaksBeforeTheItemThatReachesTheLineLength) {
  EXPECT_EQ(print_routine_lines(sized({30, 30, 30}), params(0, 0, 80)),
            (Lines{kOpen, "30010 PRINT #1,\"L1:\";H$(1);S0$;", "30020 PRINT #1,\"L2:\";H$(2);S0$;",
                   "30030 PRINT #1,S0$", "30040 PRINT #1,\"L3:\";H$(3);S0$;",
                   "30050 PRINT #1,S0$:RETURN"}));
  // The total must stay below W - 1: 39 + 39 reaches 78 of 80 - 1 = 79.
  EXPECT_EQ(print_routine_lines(sized({39, 39}), params(0, 0, 80))[2],
            "30020 PRINT #1,\"L2:\";H$(2);S0$;");
  EXPECT_EQ(print_routine_lines(sized({39, 40}), params(0, 1, 80)),
            (Lines{kOpen, "30010 PRINT #1,\"L1:\";H$(1);S0$;", "30020 PRINT #1,S0$",
                   "30030 PRINT #1,\"L2:\";H$(2);S0$;", "30040 PRINT #1,S0$:PRINT #1,S0$:RETURN"}));
}

TEST(PrintRoutine, AnItemTooLongForAnyLineGetsALineOfItsOwn) {
  // 80 is not below 40 - 1: it can never fit, and is never preceded by an
  // empty line's break.
  EXPECT_EQ(print_routine_lines(sized({80, 10, 80}), params(0, 0, 40)),
            (Lines{kOpen, "30010 PRINT #1,\"L1:\";H$(1);S0$;", "30020 PRINT #1,S0$",
                   "30030 PRINT #1,\"L2:\";H$(2);S0$;", "30040 PRINT #1,S0$",
                   "30050 PRINT #1,\"L3:\";H$(3);S0$;", "30060 PRINT #1,S0$:RETURN"}));
}

// The number of each line, checked to run 30000, 30010, ... and returned.
std::vector<int> numbers(const Lines& lines) {
  std::vector<int> out;
  for (const std::string& l : lines) out.push_back(std::stoi(l));
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], 30000 + 10 * static_cast<int>(i));
  return out;
}

TEST(PrintRoutine, EndsAtOrBelow30290ForEveryTable) {
  struct Case {
    std::vector<int> sizes;
    int width, skip;
  } cases[] = {
      {std::vector<int>(18, 78), 40, 1},  // every item alone: breaks join items
      {std::vector<int>(18, 25), 40, 0},  // one item per printed line
      {std::vector<int>(18, 20), 40, 1},  // 20 + 20 reaches 39
      {std::vector<int>(18, 12), 40, 0},  // two items per line
      {std::vector<int>(18, 5), 132, 0},  // no break at all
  };
  for (const Case& c : cases) {
    Lines lines = print_routine_lines(sized(c.sizes), params(0, c.skip, c.width));
    std::vector<int> n = numbers(lines);
    EXPECT_LE(n.back(), kPrintLastLine);
    // Every item is printed once, in order.
    int item = 0;
    for (const std::string& l : lines) {
      std::size_t at = l.find("H$(");
      if (at != std::string::npos) {
        EXPECT_EQ(std::stoi(l.substr(at + 3)), ++item);
      }
    }
    EXPECT_EQ(item, 18);
  }
}

TEST(PrintRoutine, BreaksShareAnItemLineOnlyWhenSeparateLinesWouldPass30290) {
  // 18 items that each fill a printed line: 17 breaks.  Separate lines for
  // all would need 18 + 17 + 1 lines; the first breaks stay separate while
  // the rest still fits, then they join their item.
  Lines lines = print_routine_lines(sized(std::vector<int>(18, 78)), params(0, 0, 40));
  EXPECT_EQ(lines[1], "30010 PRINT #1,\"L1:\";H$(1);S0$;");
  EXPECT_EQ(lines[2], "30020 PRINT #1,S0$");
  EXPECT_EQ(lines[3], "30030 PRINT #1,\"L2:\";H$(2);S0$;");
  EXPECT_EQ(lines.back(), "30290 PRINT #1,S0$:RETURN");
  EXPECT_EQ(lines[lines.size() - 2], "30280 PRINT #1,S0$:PRINT #1,\"L18:\";H$(18);S0$;");
  int separate = 0, joined = 0;
  for (const std::string& l : lines) {
    separate += l.ends_with(" PRINT #1,S0$");
    joined += l.find("S0$:PRINT #1,\"") != std::string::npos;
  }
  EXPECT_EQ(separate + joined, 17);
  EXPECT_EQ(separate, 10);
}

}  // namespace
}  // namespace gt::gen1
