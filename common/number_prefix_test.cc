#include "common/number_prefix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gt {
namespace {

TEST(NumberPrefix, ReadsTheNumberAtTheStartAsVal) {
  struct {
    const char* text;
    double value;
    std::size_t end;
  } cases[] = {
      {"10 PRINT", 10, 2},
      {"   20 REM", 20, 5},
      {"-5 X", -5, 2},
      {"+7 Y", 7, 2},
      {".5 Z", 0.5, 2},
      {"-.5", -0.5, 3},
      {"1.", 1, 2},
      {"1.5.5", 1.5, 3},  // a second point ends the number
      {"3E2", 300, 3},
      {"1.5E1", 15, 5},
      {"1.5e2 A", 150, 5},
      {"25D-1", 2.5, 5},
      {"4d+1", 40, 4},
      {"1E", 1, 1},   // an exponent without digits is not part of the number
      {"1E+", 1, 1},  // nor is its sign alone
      {"12A", 12, 2},
      {"1 2", 1, 1},  // a blank ends the number
      {"REM no number", 0, 0},
      {"&H10", 0, 0},
      {"- 5", 0, 0},
      {".", 0, 0},
      {"-", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    NumberPrefix n = number_prefix(c.text);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.end, c.end) << c.text;
    EXPECT_EQ(n.found(), c.end != 0) << c.text;
  }
  EXPECT_TRUE(std::isinf(number_prefix("1E999").value));
}

}  // namespace
}  // namespace gt
