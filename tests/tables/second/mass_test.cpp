/*
 * Checks masses and what is built from them: mass per length and area, moments of inertia,
 * densities and mass flows. Many symbols have several readings, such as t, kg, mg, ton and carat,
 * and the tests fix how many there are and in which order. Separator counts and the last group
 * serve for that, while comparing two whole listings shows that two inputs mean the same.
 */
#include "listing_shape.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Mass, MeetsItsDefinitions) {
  ExpectListed({
      {"1 tonne", "20   Zentner"},
      {"453.59237 grams", "1   lb"},
      {"2.5 gm", "12  1/2   carat  [Karat]"},
      {"1 µg", "1000000   pg"},
      // The hyl is 1 kgf*s2/m, the slug 1 lbf*s2/ft: 9.80665 kg, and 9.80665 / 0.3048 lb, which
      // is 0.45359237 * 9.80665 / 0.3048 = 14.59390293720636 kg.
      {"1 hyl", "9806.65   g  [gm, gram, Gramm, gramme]"},
      {"1 kg", "0.101971621297793   hyl"},
      {"1 slug", "32.1740485564304   lb   [pound, Pfund,livre]   (avdp)"},
      {"1 slug", "14.5939029372064   kg   [kilo]"},
      {"1 slug", "14593.9029372064   g   [gram, gramme]"},
      {"1 slug/h", "14.5939029372064   kg/h"},
      {"1 slug/ft/s", "47.8802589803358   Pa*s   [N/m2*s, newton/m2*s , kg/m/s]"},
      // The dalton is the atomic mass unit.
      {"1 u", "1   dalton  [u  (AME)]"},
      {"1 dalton", "1.6605402E-24   g  [gm, gram, Gramm, gramme]"},
      {"1 g/cm", "1/10   kg/m"},
      {"2 lb/ft", "1/6   lb/in"},
      {"1 tex", "9   denier"},
      {"1 g/cm2", "10   kg/m2"},
      {"1 lb/in2", "2304   oz/ft2"},
      {"1 lb*ft2", "0.0421401100938048   kg*m2"},
      {"1 oz*yd2", "9   oz*ft2"},
      {"1 kg/l", "1000   kg/m3"},
      {"1 lb/in3", "1728   lb/ft3"},
      {"1 ton/yd3", "2240   lb/yd3"},
      {"1 ton/yd3 short", "2000   lb/yd3"},
      {"1 t/h", "277  7/9   g/s"},
      {"1 ton/h", "2000   lb/h"},
      {"16 oz/min", "60   lb/h"},
  });
  // Comparing the listings checks the units behind both words at once: a pennyweight is 24 grains
  // and a wey is 18 stones.
  EXPECT_EQ(Enter("1 dwt"), Enter("24 grains"));
  EXPECT_EQ(Enter("1 wey"), Enter("18 stones"));
  // A quintal has one reading and the short hundredweight two, but a bare cwt or lb has three.
  ExpectSeparators({{"1 quintal", 0}, {"1 short cwt", 1}, {"1 cwt", 2}, {"1 lb", 2}});
}

// The symbols double as tesla, kilogauss and milligauss, so 1 t is also 10000 Gs. Written out as
// kilo or tonne they are masses only and list no separator.
TEST(Mass, ThreeSymbolsAreAlsoFluxDensities) {
  ExpectListed({
      {"1 t", "10000   Gs    [gauss, G]"},
      {"1 kg", "1000   Gs    [gauss, G]"},
      {"1 mg", "0.001   Gs    [gauss, G]"},
  });
  ExpectSeparators({{"1 kg", 1}, {"1 kilo", 0}, {"1 tonne", 0}});
}

// Fineness is counted in 24ths: 18 / 24 * 1000 = 750 parts of gold. Above 24 the figure is left
// out, but the separator before it remains as the last line.
TEST(Mass, UpTo24CaratsAreAlsoAFineness) {
  EXPECT_THAT(LastGroup(Enter("18 carat")),
              ElementsAre("18   carat", "750   o/oo Au   ( g Au / kg metal)"));
  EXPECT_EQ(Enter("24 carat").back(), "1000   o/oo Au   ( g Au / kg metal)");
  EXPECT_EQ(Enter("25 carat").back(), kSeparator);
}

// 60000 ct of 0.2 g are 12 kg. 49000 ct are 9.8 kg by that carat, below the limit, yet the line
// for the 1877 carat must be there.
TEST(Mass, CaratsBeyondTenKilogramsKeepTheirOwnLine) {
  EXPECT_EQ(Enter("60000 ct").front(), "60000   carat   [ct]");
  EXPECT_THAT(Enter("49000 ct"), Contains("49000   carat   [ct]   (1877)"));
}

// Among the readings are the short, the long and the metric ton, a volume of 100 cubic feet, the
// energy of a ton of TNT and a cooling power.
TEST(Mass, TonHasSevenReadings) {
  const Lines lines = Enter("1 ton");
  EXPECT_EQ(lines.size(), 33);
  EXPECT_THAT(lines, IsSupersetOf({"907.18474   kg", "1016.0469088   kg", "1000   kg",
                                   "2.831685   m3", "4184000000   J  [joule, W*s]", "12000   BTU/h",
                                   // 12000 * 1055.05585262 J / 3600 s
                                   "3516.85284206667   W  [watt, N*m/s]"}));
  EXPECT_THAT(Enter("2e6 tons"), Contains("2   Megaton"));
}

// Here milli comes before mega, the reverse of the energies. A capital M leaves the megagram
// alone, which is the tonne, so that listing equals the one for 5 t/m3.
TEST(Density, SmallMgIsMilligramsThenMegagrams) {
  for (const std::string_view input : {"5 mg/m3", "5 mg/m^3"}) {
    const Lines lines = Enter(input);
    EXPECT_EQ(lines.front(), "5E-06   kg/m3") << input;
    EXPECT_EQ(LastGroup(lines), Enter("5 t/m3")) << input;
  }
  EXPECT_EQ(Enter("5 Mg/m3"), Enter("5 t/m3"));
}

// A pound is 7000 grains or 16 ounces, so the numbers are the same for both gallons and only the
// label tells them apart. Grains per gallon have a single reading.
TEST(Density, ReadsAGallonAsUsThenAsBritish) {
  const Lines lines = Enter("1 lb/gal");
  EXPECT_THAT(lines, Contains("7000   grain/gal  (US liquid)"));
  EXPECT_THAT(LastGroup(lines), Contains("16   oz/gal  (GB)"));
  ExpectSeparators({{"1 grain/gal", 0}});
}

// In these units t can also stand for turns: 30 per minute are 1/2 per second. Tonnes per hour do
// not get this reading.
TEST(MassFlow, TonnesPerSecondOrMinuteAreAlsoTurns) {
  const Lines lines = Enter("30 t/min");
  EXPECT_THAT(lines, Contains("500   kg/s"));
  EXPECT_THAT(LastGroup(lines), ElementsAre("1/2   rps   [U/s, t/s]   (rotation/second)",
                                            "30   rpm   [U/min, t/min]   (rotation/minute)"));
  EXPECT_EQ(Enter("1 t/s").back(), "60   rpm   [U/min, t/min]   (rotation/minute)");
  ExpectSeparators({{"1 t/h", 0}});
}

}  // namespace
}  // namespace vardelo
