/*
 * Checks where a typed line counts as plain arithmetic and where it counts as a number with a
 * unit, and at which values the character and Roman numeral lines drop out of a listing.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

TEST(Calculator, ArithmeticIsNotTakenForAUnit) {
  // A "v" is a root sign, and a number before it multiplies: 2v9 is 2 * 3, or 6.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"9^(1/2)", "3"},
      {"5-1", "4"},
      {"1e-1", "0.1"},
      {"-1", "0-1.0"},
      {"2^-1", "0.5"},
      {"2v9", "6"},
      {"2*pi", "6.28318530717958"},
      {"2pi", "6.28318530717958"},
      {"2 pi", "6.28318530717958"},
      {"pi*2", "6.28318530717958"},
  };
  for (const auto& [line, number] : cases) {
    const Lines lines = Enter(line);
    EXPECT_EQ(lines, Enter(number)) << line;
    // Two lines that both fail would have equal listings, so this rules out a match of two error
    // messages.
    EXPECT_NE(lines.front(), kNotAvailable) << line;
  }
}

TEST(Calculator, NumeralAndCharacterHaveTheirRanges) {
  ExpectListed(
      {{"255", "ÿ      (ASCII)"}, {"10", "␊      (ASCII)"}, {"5000", "V\u0305      (roman)"}});
  // 255 is the last character code and 3999999 the last numeral; one step further the line is
  // absent.
  EXPECT_THAT(Enter("256"), testing::Each(testing::Not(testing::HasSubstr("ASCII"))));
  EXPECT_THAT(Enter("4000000"), testing::Each(testing::Not(testing::HasSubstr("roman"))));
}

TEST(Calculator, AUnitThatLostItsExponentIsNotAvailable) {
  EXPECT_EQ(Enter("5 mi^-2").front(), kNotAvailable);
}

TEST(Calculator, AnUnknownUnitWithoutANumberGetsOnlyTheMessage) {
  const Lines lines = Enter("5 vx");  // The "v" is a root sign with nothing under it.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines.front(), kNotAvailable);
}

}  // namespace
}  // namespace vardelo
