/*
 * Checks number formatting, reading a number from the start of a text, and half-to-even rounding,
 * with fixed inputs and results. The rounding is also held against std::llrint, over awkward
 * values and then over a fine grid around zero.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(Numbers, FormatSignedNumberWritesASignPosition) {
  EXPECT_EQ(FormatSignedNumber(300), " 300");
  EXPECT_EQ(FormatSignedNumber(-100), "-100");
  EXPECT_EQ(FormatSignedNumber(0), " 0");
  EXPECT_EQ(FormatSignedNumber(0.5), " .5");
  EXPECT_EQ(FormatPlainNumber(-20), "-20");
  EXPECT_EQ(FormatPlainNumber(8000), "8000");
}

struct ValCase {
  const char* text;
  double value;
};

class ParseLeadingNumberTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(ParseLeadingNumber(GetParam().text), GetParam().value);
}

// Blanks are skipped even between digits, so " 8 000" gives 8000. Reading stops at a character
// that cannot go on with the number, as "1.2.3" gives 1.2, and text with no digits gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumberTest,
                         ::testing::Values(ValCase{"", 0}, ValCase{" 8 000", 8000}, ValCase{"-20x", -20},
                                           ValCase{"1.5e", 1.5}, ValCase{"2e3", 2000}, ValCase{"abc", 0},
                                           ValCase{" 300", 300}, ValCase{"-", 0}, ValCase{"254.5", 254.5},
                                           ValCase{"1.2.3", 1.2}, ValCase{"\t7", 7}));

TEST(Numbers, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(254.5), 254);
  EXPECT_EQ(RoundHalfEven(255.5), 256);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
}

// Worked out without the library call, which stays the rule: halves to even on both sides of
// zero, whole numbers and numbers too large for the shortcut.
TEST(Numbers, RoundHalfEvenAgreesWithTheLibrary) {
  for (double v : {-2.5, -1.5, -0.5, -0.49999999999999994, 0.49999999999999994, 1.5, 2.5, -7.0, 3.2, -3.7,
                   4503599627370495.5, -4503599627370497.0, 9007199254740993.0, 1e18, -1e18}) {
    EXPECT_EQ(RoundHalfEven(v), std::llrint(v)) << v;
  }
  // Eighths are exact in binary, so the grid from -500 to 500 hits true halves, such as 4 / 8.0 =
  // 0.5.
  for (int i = -4000; i <= 4000; ++i) {
    const double v = i / 8.0;
    EXPECT_EQ(RoundHalfEven(v), std::llrint(v)) << v;
  }
}
}  // namespace
