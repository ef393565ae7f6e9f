/*
 * Checks that a mile is listed as the international, the US survey and the nautical mile, in that
 * order, and which inputs narrow this down. Expected values are multiples of 1609.344 m, 5280 ft
 * and 1852 m.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// 0.455 * 1609.344 = 732.25152 m opens the listing and 0.455 * 1852 = 842.66 m closes it. The size
// is asserted first so that the indexes stay in range.
TEST(Mile, ListsThreeReadings) {
  const Lines lines = Enter("45.5e-2mi");
  ASSERT_EQ(lines.size(), 22);
  EXPECT_EQ(lines[0], "0.455   mile   [mi]   (international)");
  EXPECT_EQ(lines[4], "732.25152   m");
  EXPECT_EQ(lines[8], "0.455   mile  (US survey)");
  EXPECT_EQ(lines[15], "2402.4   ft  (US survey)");
  EXPECT_EQ(lines[21], "842.66   m");
}

// A league is three miles, so it appears both as 3 * 1852 m and as 3 * 1609.344 m.
TEST(Mile, MeetsItsDefinitions) {
  ExpectListed({
      {"1 MILE", "1760   yd  [yard]"},
      {"2 milles", "3.218688   km"},
      {"1/8 meile", "660   ft  (US survey)"},
      {"-1 meilen", "-1852   m"},
      {"2 nautical miles", "3704   m"},
      {"1 sea mile", "6080   ft"},
      {"1 league", "5.556   km"},
      {"1 league", "4.828032   km"},
      {"1 sq mi", "27878400   ft2   (sq. foot)"},
      {"1 sq mi", "3.429904   km2"},
      {"1 cubic mile", "147197952000   ft3  (cubic foot)"},
      {"1 cubic sea mile", "6352182208   m3"},
  });
}

// A plain square or cubic mile gives 23 lines; a word for the sea leaves 7. The power may also be
// a digit after the unit, as in mile3.
TEST(Mile, SquaredOrCubedHasOneReadingOnlyAtSea) {
  EXPECT_EQ(Enter("2 square miles").size(), 23);
  EXPECT_EQ(Enter("2 cu mi").size(), 23);
  EXPECT_EQ(Enter("2 sq nautical mile").size(), 7);
  EXPECT_EQ(Enter("2 sea mile3").size(), 7);
}

}  // namespace
}  // namespace vardelo
