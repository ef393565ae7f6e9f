/*
 * Checks the other ways of writing a number: fractions, surds, multiples of pi, digits in a radix
 * and Roman numerals. Where no form fits, the fraction and pi formatters and both parsers give an
 * empty result, but the radix and Roman formatters give an empty text, so the two kinds need
 * different checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "numeric/fraction.h"
#include "numeric/measures.h"
#include "numeric/number_base.h"
#include "numeric/roman.h"

namespace vardelo {
namespace {

TEST(FormatFraction, FindsTheSmallestDenominator) {
  const std::pair<double, TextView> cases[] = {
      {2.54, u"2  27/50"},   {0.1 + 0.2, u"3/10"}, {-0.75, u"- 3/4"},           {-2.5, u"-2  1/2"},
      {59.0 / 60, u"59/60"}, {123.4, u"123  2/5"}, {1e15 + 0.5, u"1E+15  1/2"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatFraction(value), text) << value;
  // Whole numbers have no fraction to write, and 1/61 needs a larger denominator than 59/60, which
  // is still written.
  for (const double value : {0.0, -7.0, 1.0 / 61, 800.8, 1e-15, 1 - 1e-15}) {
    EXPECT_FALSE(FormatFraction(value)) << value;
  }
}

TEST(FormatSurd, WritesEachShape) {
  // The blanks after the whole part stand for a plus: this is 1 + sqrt(3)/2.
  EXPECT_EQ(FormatSurd(1 + std::sqrt(3) / 2), u"(1  sqr(3)/2)");
  EXPECT_EQ(FormatSurd((1 + std::sqrt(2)) / 3), u"  (1+sqr(2))/3");
  EXPECT_EQ(FormatSurd(3 + (5 - std::sqrt(7)) / 4), u"(3    (5 -sqr(7))/4)");
  EXPECT_EQ(FormatSurd(-std::sqrt(2) / 2), u"-sqr(2)/2");
}

TEST(FormatPiMultiple, TriesFractionWholeAndSurd) {
  EXPECT_EQ(FormatPiMultiple(2 * gPi / 3), u"(2/3)*pi ");
  EXPECT_EQ(FormatPiMultiple(-3 * gPi), u"-3*pi ");
  EXPECT_EQ(FormatPiMultiple(gPi * std::sqrt(2) / 2), u"(sqr(2)/2)*pi ");
  EXPECT_FALSE(FormatPiMultiple(1));
  EXPECT_FALSE(FormatPiMultiple(HUGE_VAL));
}

TEST(FormatInBase, WritesTheWholePart) {
  EXPECT_EQ(FormatInBase(-255, 16), u"-FF");
  EXPECT_EQ(FormatInBase(2.5, 2), u"10");
  // A digit from 10 up is the character whose code is the digit plus 55: 1000 is 15*64 + 40,
  // written F (70) and _ (95).
  EXPECT_EQ(FormatInBase(1000, 64), u"F_");
  // The limit on size answers before the radix of 0 comes into play.
  EXPECT_EQ(FormatInBase(-1e15, 0), u" > 10^15 !!  ");
  EXPECT_EQ(FormatInBase(-0.5, 2), u"");
  EXPECT_EQ(FormatInBase(5, 1), u"");
  EXPECT_EQ(FormatInBase(200, 300), u"ÿ");
  // Digit 200 is still code 255, but 201 would need 256, which does not fit into one byte.
  EXPECT_EQ(FormatInBase(201, 300), u"");
}

TEST(ParseInBase, ReadsDigitsOfTheRadixOnly) {
  EXPECT_EQ(ParseInBase(u" 1f ", 16), 31);
  EXPECT_EQ(ParseInBase(u"-101", 2), -5);
  // The code of v is 118, and 118 - 55 = 63. In radix 16, by contrast, a small f counts as F.
  EXPECT_EQ(ParseInBase(u"Av", 64), 10 * 64 + 63);
  EXPECT_EQ(ParseInBase(Text(2000, u'0') + u"1", 2), 1);
  for (const TextView digits : {u"1A", u"1.5", u"1 0", u"1:"})
    EXPECT_FALSE(ParseInBase(digits, 10));
  // 300 such digits come to nearly 2^1200, above the range of a double, while the 2000 leading
  // zeros above do no harm.
  EXPECT_FALSE(ParseInBase(Text(300, u'F'), 16));
}

TEST(Roman, WritesNumeralsUpToTheLimit) {
  EXPECT_EQ(FormatRoman(1998), u"MCMXCVIII");
  EXPECT_EQ(FormatRoman(2.5), u"II");
  EXPECT_EQ(FormatRoman(444000), u"\x90\x9D\x8E\x8FM\x8D");
  // The text is joined from two literals because an \x escape takes in every hex digit that
  // follows, and C is one.
  EXPECT_EQ(FormatRoman(3999999), Text(u"\x9E\x9E\x9E\x90\x9E\x8E\x90M\x8E") + u"CMXCIX");
  for (const double value : {0.4, -5.0, 4e6}) EXPECT_EQ(FormatRoman(value), u"");
}

TEST(Roman, ReadsLenientlyButRefusesLongRuns) {
  EXPECT_EQ(ParseRoman(u" mcmXCVIII- "), 1998);
  // The i before c is not subtracted but added: 1 + 100. In iix the second i is taken from x and
  // the first is added.
  EXPECT_EQ(ParseRoman(u"ic"), 101);
  EXPECT_EQ(ParseRoman(u"iix"), 10);
  EXPECT_EQ(ParseRoman(u"\x90\x9D\x8E\x8FM\x8D"), 444000);
  for (const TextView text : {u"", u"MMMM", u"vV", u"\x8D\x8D", u"ABC", u"X I"}) {
    EXPECT_FALSE(ParseRoman(text));
  }
}

}  // namespace
}  // namespace vardelo
