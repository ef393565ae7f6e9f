/*
 * Checks numbers typed with a radix, given as a word or as a base with its number. The digits are
 * read in that radix and listed in several others. The rest covers the limit above which only the
 * decimal form is left, inputs that cannot be read, and the extra group that takes the same digits
 * as a decimal number to be converted.
 */
#include "listing_shape.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Beyond 36 the case of a letter counts: V is 31 and v is 63, so 3V in base 64 is 3 * 64 + 31 =
// 223 and 3v is 255.
TEST(NumberBases, ReadsDigitsInTheirRadix) {
  ExpectListed({
      {"1011 bin", "11      (decimal)"},
      {"17 OCT", "15      (decimal)"},
      {"17o", "F     base 16   [hex, h]"},
      {"ff hex", "FF     base 16"},
      {"3v base 64", "255      (decimal)"},
      {"3V base 64", "223      (decimal)"},
      {"-777 base 8", "-777     base 8"},
      {"-777 base 8", "-511      (decimal)"},
      {"0 bin", "0     base 2   [bin, b, binary]"},
      {"0 bin", "0     base 64"},
  });
  // The fraction of a radix is dropped.
  EXPECT_EQ(Enter("10 base 2.5"), Enter("10 base 2"));
}

// The value is 10 * 16^14, about 7.2e17. The typed digits are repeated, and only the decimal line
// follows the two empty ones.
TEST(NumberBases, FromTheLimitOnListsOnlyTheDecimal) {
  EXPECT_THAT(Enter("A00000000000000 hex"), ElementsAre("A00000000000000     base 16", "", "",
                                                        "7.20575940379279E+17      (decimal)"));
}

TEST(NumberBases, InvalidDigitsCannotBeComputed) {
  EXPECT_EQ(Enter("12 bin"), kCannotBeComputed);
  EXPECT_EQ(Enter("19 oct"), kCannotBeComputed);
  // 300 digits F are about 16^300, or 10^361, which is beyond a double.
  const std::string overflowing = std::string(300, 'F') + " hex";
  const std::string_view inputs[] = {"12 base",    "hexane",       "10.1 base 2",
                                     "12 base -8", "12 base 1e10", overflowing};
  for (const std::string_view input : inputs) {
    const Lines lines = Enter(input);
    // The slice below takes the third to the fifth line, so a shorter listing has to stop the test
    // here.
    ASSERT_GE(lines.size(), 5) << input;
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 5), kCannotBeComputed) << input;
  }
}

// The second reading takes 19 as decimal, and 2 * 8 + 3 = 19 gives 23. It needs plain digits of at
// most fifteen places, so a letter, a sign or a leading zero rules it out: 1E2 hex is a
// hexadecimal number and not 100.
TEST(NumberBases, PlainDecimalDigitsAreAlsoWrittenInTheRadix) {
  EXPECT_THAT(LastGroup(Enter("19 base 8")), Contains("23     base 8"));
  EXPECT_THAT(LastGroup(Enter("12 base 1e10")), Contains("     base 10000000000"));
  ExpectSeparators({
      {"999999999999999 hex", 1},
      {"1000000000000000 hex", 0},
      {"2D2 hex", 0},
      {"1E2 hex", 0},
      {"012 base 8", 0},
      {"-12 base 8", 0},
      {"12 base 10", 0},
      {"12 oct", 0},
  });
}

}  // namespace
}  // namespace vardelo
