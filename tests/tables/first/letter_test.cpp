/*
 * Checks single letters that name several units, where case, digits and size decide which readings
 * are listed. Listings are compared whole or by position, so the order of the readings matters as
 * well as their values.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

TEST(LetterA, IsNeitherYearNorAreAsACapital) {
  // The size is asserted first because the fixed indexes below, and the slice from the eleventh
  // line on, would run past the end of a shorter listing.
  const Lines small = Enter("2 a");
  ASSERT_EQ(small.size(), 19);
  EXPECT_EQ(small[3], "63113850.9   s");
  EXPECT_EQ(small[7], "200   m2");
  EXPECT_EQ(small[12], "2000   mA");
  EXPECT_EQ(small[17], "1/5   nm");
  // The capital drops the ten lines of the year and the are, and keeps those of the ampere and the
  // ångström.
  EXPECT_EQ(Enter("2 A"), Lines(small.begin() + 10, small.end()));
}

TEST(LetterB, IsTheBelAndMarksABinaryNumber) {
  ExpectListed({
      {"101 B", "1010   dB   [decibel]  (10*LOG10)"},
      {"101 B", "5      (decimal)"},
      {"-101 b", "-5      (decimal)"},
  });
  // The digit 2 rules out a binary number, so only the bel is left. In the next case 1011 bel
  // would be a ratio of 10^1011, far beyond a double, so only the binary lines remain.
  EXPECT_EQ(Enter("2 b"), Enter("20 db"));
  EXPECT_EQ(Enter("1011 b"), (Lines{"1011     bin   [base 2 , b, binary]", "11      (decimal)"}));
}

TEST(LetterG, IsAlsoTheGramAndTheGauss) {
  ExpectListed({
      {"500 g", "1/2   kg"},
      {"453.59237 g", "1   lb"},
      {"500 G", "0.05   tesla   [T, Wb/m2, V*s/m2, kg/s2/a]"},
  });
}

// 20 dB is a ratio of 10^2 = 100 in power and 10 in amplitude. 10^308 still fits a double, but
// 10^-308.1 is below the smallest normal one, so that level is refused.
TEST(SoundLevel, IsListedWhileItsRatioIsANumber) {
  EXPECT_THAT(Enter("20 db"), testing::IsSupersetOf({"2   B   [bel]  (LOG10)", "100", "10"}));
  ExpectListed({{"3080 db", "1E+308"}});
  EXPECT_EQ(Enter("-3081 db"), kCannotBeComputed);
}

}  // namespace
}  // namespace vardelo
