/*
 * Checks the conversions between numbers and decimal text, and the rounding to decimals.
 * NumberToText writes up to 15 significant digits for a double and 7 for a float, FormatDecimal
 * also clears runs of nines and zeros, and ParseNumber reads the number at the start of a text. A
 * failure is an empty result, as opposed to the 0 that ParseNumber gives for text without a
 * number.
 */
#include "numeric/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace vardelo {
namespace {

TEST(NumberToText, WritesFifteenDigitsAndSwitchesToExponents) {
  // The form is chosen after rounding: 999999999999999.9 becomes 1E+15 at 15 digits, while
  // 999999999999999 is written out.
  const std::pair<double, TextView> cases[] = {
      {-0.0, u"0"},
      {0.1 + 0.2, u"0.3"},
      {-2.5, u"-2.5"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-05"},
      {999999999999999, u"999999999999999"},
      {999999999999999.9, u"1E+15"},
      {1234567890123456, u"1.23456789012346E+15"},
      {1e100, u"1E+100"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberToText(value), text) << value;
}

TEST(NumberToText, WritesSevenDigitsOfAFloat) {
  // Widened to a double, 21.3F would be written 21.2999992370605.
  EXPECT_EQ(NumberToText(21.3F), u"21.3");
  EXPECT_EQ(NumberToText(1.0F / 3), u"0.3333333");
  EXPECT_EQ(NumberToText(12345678.0F), u"1.234568E+07");
}

TEST(FormatDecimal, RemovesRunsOfNinesAndZeros) {
  // Clearing a run can change the form: 9.9999999e-5 becomes the plain 0.0001, whereas
  // 1.0000002E-105 keeps its exponent. The zeros before the point in 1000000.25 are no such run.
  const std::pair<double, TextView> cases[] = {
      {0.299999999999999, u"0.3"},
      {-0.299999999999999, u"-0.3"},
      {0.9999995, u"1"},
      {0.1999999123, u"0.19999992"},
      {1.0000001, u"1"},
      {-1.0000001, u"-1.0000001"},
      {1.0000001234, u"1.00000012"},
      {0.0001000000023, u"0.0001"},
      {9.9999999e-5, u"0.0001"},
      {1.00000001e20, u"1E+20"},
      {1000000.25, u"1000000.25"},
      {100.000001, u"100.000001"},
      {1.0000001999999e-105, u"1.0000002E-105"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatDecimal(value), text) << value;
}

TEST(FormatDecimal, FailsWhereTheTextWouldNotReadBack) {
  using Limits = std::numeric_limits<double>;
  EXPECT_EQ(FormatDecimal(1e308), u"1E+308");
  // At 15 digits the largest double rounds up to 1.79769313486232E+308, which is out of range when
  // read.
  EXPECT_FALSE(FormatDecimal(Limits::max()));
  EXPECT_FALSE(FormatDecimal(Limits::infinity()));
  EXPECT_FALSE(FormatDecimal(Limits::quiet_NaN()));
}

TEST(ParseNumber, ReadsTheLeadingNumber) {
  // Blanks inside a number are skipped, so " 46 150m" is 46150, and d serves as an exponent
  // letter. The value decides about the range, not the exponent: 0.001e310 is 1e307. Numbers too
  // small become 0.
  const std::pair<TextView, double> cases[] = {
      {u"", 0},
      {u"abc", 0},
      {u"&H10", 0},
      {u"1,5", 1.5},
      {u"+.5", 0.5},
      {u"1.2.3", 1.2},
      {u"21.5c   1040mbar", 21.5},
      {u" 46 150m", 46150},
      {u"1e3mbar", 1000},
      {u"2d3", 2000},
      {u"5e+", 5},
      {u"- 27/50", -27},
      {u"1e-999", 0},
      {u"0e999", 0},
      {u"0.001e310", 1e307},
      {u"5e-324", 5e-324},
      {u"1e-99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseNumber(text), value);
}

TEST(ParseNumber, FailsBeyondTheRange) {
  EXPECT_FALSE(ParseNumber(u"1E400"));
  EXPECT_FALSE(ParseNumber(u"-1e99999999999999999999"));
  EXPECT_FALSE(ParseNumber(Text(400, u'9') + u"e-1"));
}

TEST(RoundToDecimals, RoundsTheExactValueWithTiesToEven) {
  EXPECT_EQ(RoundToDecimals(2.5, 0), 2);
  EXPECT_EQ(RoundToDecimals(-3.5, 0), -4);
  // 0.125 is exact in binary, so this is a true tie and goes to the even 0.12.
  EXPECT_EQ(RoundToDecimals(0.125, 2), 0.12);
  EXPECT_EQ(RoundToDecimals(2.675, 2), 2.67);  // Stored a little below the tie.
  // Scaling by 1e6 would overflow here, yet the value must come back unchanged.
  EXPECT_EQ(RoundToDecimals(-1e308, 6), -1e308);
}

}  // namespace
}  // namespace vardelo
