#include "support/listing.h"

namespace vardelo {
namespace {

TEST(Mile, ListsThreeReadings) {
  const Lines lines = Enter("45.5e-2mi");
  ASSERT_EQ(lines.size(), 22);
  EXPECT_EQ(lines[0], "0.455   mile   [mi]   (international)");
  EXPECT_EQ(lines[4], "732.25152   m");
  EXPECT_EQ(lines[8], "0.455   mile  (US survey)");
  EXPECT_EQ(lines[15], "2402.4   ft  (US survey)");
  EXPECT_EQ(lines[21], "842.66   m");
}

TEST(Mile, MeetsItsDefinitions) {
  ExpectListed({
      {"1 MILE", "1760   yd  [yard]"},
      {"2 milles", "3.218688   km"},
      {"1/8 meile", "660   ft  (US survey)"},
      {"-1 meilen", "-1852   m"},
  });
}

}  // namespace
}  // namespace vardelo
