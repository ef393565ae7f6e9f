/*
 * Checks energies, also per length, area, volume or mass, along with the two things that multiply
 * their readings: the case of a prefix and the competing definitions of the heat units.
 * ExpectSeparators counts the readings of an input, and LastGroup picks out the final one, so both
 * the number and the order of readings are fixed.
 */
#include "listing_shape.h"
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Fuel use per energy is turned over into energy per mass or volume: 1 mg/J is 1 / 1e-6 kg/J =
// 1000000 J/kg, and 4 µl/J is 1 / 4e-9 = 250000000 J/m3.
TEST(Energy, MeetsItsDefinitions) {
  ExpectListed({
      {"1 kWh", "3.6   MJ"},
      {"1 Wh", "3.6   kJ"},
      {"1 N*m", "10000000   erg   [dyne*cm, dyn*cm]"},
      {"1 eV", "0.160217733   aJ"},
      {"1 ft-lb", "1.3558179483314   J   [N*m]"},
      {"1 ft*oz", "12   ozf*in"},
      {"1 quad", "1.05505585262E+18   J   [N*m]"},
      {"1 inch-pound", "1/12   lbf*ft"},
      {"1 cal/cm", "0.4184   kJ/m"},
      {"1 lbf*ft/in", "12   lbf*in/in"},
      {"1 langley", "1   cal/cm2   (thermochemical)"},
      {"5 kWh/m^2", "18   MJ/m2"},
      {"1 erg/cm3", "100   mJ/m3"},
      {"1 lbf*ft/in3", "12   lbf*in/in3"},
      {"1 mg/J", "1000000   J/kg   [joule/kg, m2/s2]"},
      {"4 µl/J", "250000000   J/m3   [joule/m3]"},
  });
}

// Case matters for the calorie as well: Cal is a kilocalorie, 5 * 4184 = 20920 J, while CAL is the
// small one, 20.92 J. A prefix in its proper case leaves a single reading and no separator.
TEST(Energy, ReadsPrefixesInTheirCase) {
  ExpectListed({
      {"5 mJ", "5   mJ"},
      {"5 MJ", "5   MJ"},
      {"5 PJ", "5000   TJ"},
      {"5 pJ", "5000000   aJ"},
      {"5 mWh", "0.005   W*h"},
      {"5 Cal", "20920   J"},
      {"5 kCal", "20920   J"},
      {"5 CAL", "20.92   J"},
  });
  ExpectSeparators({{"5 mJ", 0}, {"5 MJ", 0}, {"5 mJ/m2", 0}});
}

// Without a capital the prefix is open, so both readings are listed. The milli reading comes last:
// 0.005 W*h * 3600 = 18 J.
TEST(Energy, AllLowerCaseIsMegaThenMilli) {
  const Lines lines = Enter("5 mwh");
  EXPECT_THAT(lines, Contains("5   MW*h   [MWh]"));
  EXPECT_THAT(LastGroup(lines), ElementsAre("18   J", "18000   mJ", "5   mW*h"));
  ExpectListed({
      {"5 mj/m", "5   MJ/m"},
      {"5 mj/m", "0.005   J/m"},
      {"5 mj/m2", "5   MJ/m2"},
      {"5 mj/m2", "0.005   J/m2"},
      {"5 mj/m3", "5   MJ/m3"},
      {"5 mj/m3", "0.005   J/m3"},
  });
}

TEST(Energy, HeatUnitsAreListedInEveryDefinition) {
  // The number of definitions is one more than the separators, so a Btu has six and a calorie
  // five.
  ExpectSeparators({{"1 therm", 1}, {"1 btu", 5}, {"1 cal", 4}});
  ExpectListed({
      {"1 therm", "105.506   MJ"},
      {"1 therm", "105.4804   MJ"},
      {"1 btu", "1055.05585262   J"},
      {"1 btu", "1054.68   J"},
      {"1055.87 cal", "4.19003   Btu  (mean)"},
      {"0.09290304 btu/ft2", "1055.05585262   J/m2"},
      {"0.028316846592 btu/ft3", "1054.35026448889   J/m3"},
  });
  // The last definition is the 20 °C calorie: 3600000 * 4.1819 = 15054840 J, and dividing by
  // 3600000 J gives back 4.1819 kW*h.
  EXPECT_THAT(LastGroup(Enter("3600 kcal")),
              ElementsAre("3600000   cal  (20°C)", "15054840   J", "4.1819   kW*h  [kWh]"));
}

// 5 mj/m3 ends with the milli reading, so the closing line is 1 / 0.005 = 200, not 1 / 5e6. Zero
// has no reciprocal, and its listing stops at the separator.
TEST(EnergyDensity, EndsWithTheReciprocalOfItsLastReading) {
  EXPECT_EQ(Enter("5 MJ/m3").back(), "2E-07   m3/J   [m3/joule, m*s2/kg]");
  EXPECT_EQ(Enter("5 mj/m3").back(), "200   m3/J   [m3/joule, m*s2/kg]");
  EXPECT_EQ(Enter("0 J/m3").back(), kSeparator);
}

}  // namespace
}  // namespace vardelo
