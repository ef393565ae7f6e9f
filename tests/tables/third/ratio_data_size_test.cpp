/*
 * Checks ratios with their decibel lines, and data sizes, where prefixes step by 1024 and "b"
 * counts bytes.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// 10 * log10(0.002) is about -27. The amplitude line drops the sign of -2 percent first: 20 *
// log10(0.02) is about -34.
TEST(Ratio, MeetsItsDefinitions) {
  ExpectListed({
      {"50 %", "1/2"},
      {"2 %o", "2000   ppm"},
      {"2 pro mille", "-27   dB   [decibel]  (10*LOG10, ~)"},
      {"-2 percent", "-34   dB   [decibel]  (amplitude, 20*LOG10, ~)"},
      {"3 ppb", "3000   ppt"},
  });
}

// The logarithm of zero does not exist, so an empty line follows the last ratio.
TEST(Ratio, ZeroHasNoDecibels) {
  const Lines lines = Enter("0 percent");
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[6], "0   ppt");
  EXPECT_EQ(lines[7], "");
}

TEST(DataSize, HasBinaryPrefixes) {
  ExpectListed({
      {"2 GB", "2097152   kB"},
      {"1 Mb", "8388608   bit"},
      {"1 yb", "1048576   EB"},
  });
}

// The typed number decides, not the result: 1.5 kb is exactly 1536 byte and still gets the note,
// while 3 bits stay 0.375 byte.
TEST(DataSize, RoundsOnlyAPositiveFractionAsTyped) {
  ExpectListed({
      {"1.5 kb", "1536   byte   (rounded, gerundet, arrondi)"},
      {"2.5 byte", "2   byte   (rounded, gerundet, arrondi)"},
      {"3 bits", "0.375   byte"},
      {"-1.5 kb", "-1536   byte"},
  });
}

}  // namespace
}  // namespace vardelo
