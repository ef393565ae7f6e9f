/*
 * Checks frequencies and rotation speeds, which convert into each other, and the period listed at
 * the end as the inverse of the last reading.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

TEST(Frequency, MeetsItsDefinitions) {
  ExpectListed({
      {"60 rpm", "360   deg/s"},
      {"90 deg/s", "1/4   rps   [U/s, t/s]   (rotation/second)"},
      {"2pi rad/s", "1   Hz   [s^-1]"},
      {"2 s^-1", "2000   mHz"},
      {"2 Hz^-1", "500   mHz"},
      {"5 PHz", "5000   THz"},
  });
}

// Milli comes first here, so the period belongs to the mega reading: 1 / 5E6 = 2E-07 s. With the
// case typed as mHz it is 1 / 0.005 = 200 s.
TEST(Frequency, ListsLowerCaseAsMilliThenMega) {
  const Lines lines = Enter("5 mhz");
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines[5], "5   mHz");
  EXPECT_EQ(lines[9], "5   MHz");
  EXPECT_EQ(lines[20], "2E-07   s   [second]   (Hz^-1)");
  EXPECT_EQ(Enter("5 mHz").back(), "200   s   [second]   (Hz^-1)");
}

TEST(Frequency, ZeroHasNoPeriod) { EXPECT_EQ(Enter("0 Hz").back(), kSeparator); }

}  // namespace
}  // namespace vardelo
