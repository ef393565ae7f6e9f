/*
 * Checks what is listed when a volume is entered, and what the gallon leads to beyond volume.
 * Enter takes the typed text, with an optional State, and returns the listing as lines; LastGroup
 * picks out the final part of one. Some tests look for single lines, while others compare two
 * whole listings, which also catches a missing or an extra line. Spelling decides the readings:
 * "gal" is an acceleration too, "gallons" is not, and "mi/gal" is worked out for two gallons.
 */
#include "listing_shape.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The case of the prefix counts here: 5 ml is 0.005 l, but 5 Ml is 5000000 l.
TEST(Volume, MeetsItsDefinitions) {
  ExpectListed({
      {"1 yd3", "27   ft3  (cubic foot)"},
      {"1 cubic foot", "1728   in3  (cubic inch)"},
      {"1 in3", "16.387064   cm3  [mL, ml, cc]"},
      {"1e9 micron3", "1   mm3  [muL, mul, microL, µl]"},
      {"5 hl", "0.5   m3"},
      {"5 ml", "0.005   l  [L, dm3]"},
      {"5 Ml", "5000000   l  [L, dm3]"},
      {"1 µl", "1000   nl"},
      {"12 acre inches", "1   acre-ft  [acre-foot, acre-feet]"},
      {"1 cup", "14  7/16   in3  (cubic inch)"},
      {"1 Esslöffel", "1/2   fl oz   [fluid ounce]"},
      {"1 cuillère à café", "1/48   cup   [Tasse]"},
      {"1 stère", "1000   l  [dm3]"},
      {"16 rod3", "125   cord"},
      {"1 bbl", "158.987294928   l   [liter, litre, dm3]"},
  });
}

TEST(Volume, TraditionalMeasuresAreMultiplesOfEachOther) {
  const std::pair<std::string_view, std::string_view> equals[] = {
      {"1 gallon", "4 quarts"},  {"1 quart", "2 pints"},     {"1 bushel", "4 pecks"},
      {"1 tun", "4 hogsheads"},  {"1 tun", "3 puncheons"},   {"1 last", "10 seams"},
      {"1 coomb", "64 pottles"}, {"3 bags", "4 kilderkins"},
  };
  for (const auto& [larger, smaller] : equals) EXPECT_EQ(Enter(larger), Enter(smaller)) << larger;
}

// A listing can end on a separator, as that of "50 gallons" does below, so the count need not be
// one less than the number of groups.
TEST(Volume, IsListedInEachSystemThatKnowsIt) {
  ExpectSeparators({
      {"1 hogshead", 0},
      {"1 drachm", 1},
      {"1 gill", 2},
      {"1 dram", 3},
      {"1 pint", 3},
      {"1 dr", 4},
      {"1 oz", 4},
      {"1 barrel", 4},
  });
}

TEST(Volume, CcIsATeaspoonAndWithoutPointsACubicCentimetre) {
  const Lines lines = Enter("2 CC");
  EXPECT_THAT(lines, Contains("1/3   fl oz   [fluid ounce]"));
  EXPECT_THAT(LastGroup(lines),
              ElementsAre("2   cc   [cm3, ml]", "0.002   l  [dm3]", "2E-06   m3   [stere, s]"));
  // Comparing whole listings proves that the spelling with points gets no cubic centimetre group
  // at the end.
  EXPECT_EQ(Enter("2 c.c."), Enter("2 teaspoons"));
}

// 50 gal is 50 cm/s2 or 0.5 m/s2, which is 1/20 of a local g of 10. The standard g stays at
// 9.80665 m/s2 whatever the state holds.
TEST(Volume, GalIsAlsoAnAcceleration) {
  State state;
  state.gLocalGravity = 10;
  EXPECT_THAT(LastGroup(Enter("50 gal", state)),
              IsSupersetOf({"0.5   m/s2", "1/2   m/s2", "1/20   g  (@ 46°  150m)"}));
  EXPECT_THAT(Enter("980.665 gal", state), Contains("1   g  (standard)"));
  EXPECT_EQ(Enter("50 gallons").back(), kSeparator);
}

// The US reading starts 7 lines after the imperial one, so the two l/100km values stand at 4 and
// 11.
TEST(FuelConsumption, ReadsAGallonAsImperialThenAsUs) {
  const Lines lines = Enter("30 mi/gal");
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[1], "30   mi/gal   (mile(Int.)/gallon(CAN/GB))");
  EXPECT_THAT(lines[4], testing::StartsWith("9.41603"));
  EXPECT_EQ(lines[8], "30   mi/gal   (mile(Int.)/gallon(US))");
  EXPECT_THAT(lines[11], testing::StartsWith("7.84048"));
}

TEST(FuelConsumption, MetricUnitsHaveOneReading) {
  EXPECT_THAT(Enter("20 km/l"), Contains("5   l/100km").Times(2));
  EXPECT_THAT(Enter("5 l/100km"), Contains("20   km/l").Times(2));
  EXPECT_EQ(Enter("0 l/km").size(), 9);  // Without the four reciprocals.
}

}  // namespace
}  // namespace vardelo
