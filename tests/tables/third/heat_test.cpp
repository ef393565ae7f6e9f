/*
 * Checks heat units built from energy, mass, area, time and temperature. Two things multiply the
 * readings: the calorie and the Btu each have a thermochemical and an international table value,
 * and a lower-case "m" can be mega or milli. Conductances and resistances are listed as inverses
 * of each other, so zero needs its own tests.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// The capital in "Cal" makes it the kilocalorie, a thousand times "cal", yet "kCal" is the same
// kilocalorie and not a thousand of them.
TEST(SpecificEnergy, MeetsItsDefinitions) {
  ExpectListed({
      {"1 kwh/kg", "3.6   MJ/kg"},
      {"10 erg/g", "1   mJ/kg"},
      {"1 btu/lb", "2326   J/kg   [joule/kg, m2/s2]"},
      {"1 cal/g", "4186.8   J/kg"},
      {"1 Cal/g", "4184000   J/kg"},
      {"1 kCal/g", "1800   Btu/lb  (international table)"},
  });
}

// With "mj" the milli reading is the last, so the inverse is 1 / 0.005 = 200 kg/J.
TEST(SpecificEnergy, EndsOnTheInverseOfItsLastReading) {
  EXPECT_EQ(Enter("5 MJ/kg").back(), "2E-07   kg/J");
  EXPECT_THAT(Enter("5 mj/kg"), testing::IsSupersetOf({"5   MJ/kg", "5   mJ/kg", "200   kg/J"}));
  EXPECT_EQ(Enter("0 j/kg").back(), kSeparator);
}

// One entry gives two results because 1 btu/lb/f equals 1 cal/g/K: 4.1868 J with the international
// table calorie, 4.184 J with the thermochemical one.
TEST(SpecificHeat, MeetsItsDefinitions) {
  ExpectListed({
      {"1 btu/lb/f", "4.1868   J/g/K   [joule/g/K]"},
      {"1 btu/lb/f", "4.184   J/g/K   [joule/g/K]"},
      {"4.184 J/g/K", "1   Btu/lb/°F  (thermochemical)"},
      {"1 KW*H/KG/K", "3600   J/g/K   [joule/g/K]"},
      {"1 kcal/g/k", "4186800   J/kg/K"},
      {"1 Cal/g/°C", "1000   Btu/lb/°F  (thermochemical)"},
  });
}

// 60 cal/cm2/min is 1 cal/cm2/s, so 4.184 W on 1E-4 m2 makes 41.84 kW/m2.
TEST(HeatFlux, MeetsItsDefinitions) {
  ExpectListed({
      {"60 cal/cm2/min", "41.84   kW/m2   [mW/mm2]"},
      {"5 kW/m^2", "0.5   W/cm2"},
      {"5 mW/cm2", "0.05   kW/m2   [mW/mm2]"},
      {"5 mw/m2", "5   MW/m2"},
      {"5 mw/m2", "5E-06   mW/mm2"},
      {"6.4516 W/in2", "1   W/cm2"},
      {"1 btu/in2/s", "144   Btu/ft2/s  (international table)"},
      {"60 btu/ft2/h", "1   Btu/ft2/min  (thermochemical)"},
  });
}

// A clo is a resistance of 0.155 K*m2/W, so 1 / 0.155 = 6.4516 clo. Crossing over to a conductance
// inverts the value: 1 / 0.25 = 4 W/m2/K, or 0.004 kW/m2/K.
TEST(HeatTransfer, MeetsItsDefinitions) {
  ExpectListed({
      {"1 cal/cm2/s/°c", "41.84   kW/m2/K"},
      {"1 clo", "0.155   K*m2/W"},
      {"1 K*m2/W", "6.45161290322581   clo"},
      {"0.25 K*m2/W", "0.004   kW/m2/K"},
      {"60 btu/ft2/h/°f", "1   Btu/ft2/min/°F  (international table)"},
  });
  // 1055.05585262 J / 3600 s / 0.09290304 m2 * 1.8
  EXPECT_THAT(Enter("1 btu/h/ft2/f")[3], testing::StartsWith("5.678263341113"));
}

TEST(ThermalConductivity, MeetsItsDefinitions) {
  ExpectListed({
      {"1 wcmk", "0.1   kW/m/K"},
      {"1 cal/cm/s/°c", "4.184   W/cm/K"},
      {"3600 kcal/cm/h/°c", "418.4   kW/m/K"},
      {"4 K*m/W", "0.0025   W/cm/K"},
      {"12 btu*in/ft2/h/°f", "1   Btu*ft/ft2/h/°F  (thermochemical)"},
  });
  // 1055.05585262 J / 3600 s / 0.3048 m * 1.8
  EXPECT_THAT(Enter("1 btu*ft/h/ft2/f")[4], testing::StartsWith("1.730734666371"));
}

TEST(Insulation, ReadsAnRValueWithEachBtu) {
  ExpectListed({
      {"19 °F*h*ft2/Btu", "19   °F*h*ft2/Btu  (thermochemical)"},
      {"19 °F*h*ft2/Btu", "19   °F*h*ft2/Btu  (international table)"},
      {"3 °F*h*ft2/Btu/in", "3   °F*h*ft2/Btu/in  (thermochemical)"},
      {"3 °F*h*ft2/Btu/in", "3   °F*h*ft2/Btu/in  (international table)"},
  });
  // 0.09290304 m2 * 2000 s*K / 1055.05585262 J, and that over 0.0254 m
  EXPECT_THAT(Enter("1 f*h*ft2/btu"), testing::Contains(testing::StartsWith("0.17611018368")));
  EXPECT_THAT(Enter("1 f*h*ft2/btu/in").back(), testing::StartsWith("6.9334717985"));
}

// A resistance of zero still lists itself as the last line, but a conductance of zero must not
// produce a resistance.
TEST(Insulation, LeavesOutTheInverseOfZero) {
  EXPECT_THAT(Enter("0 w/m2/k"), testing::Not(testing::Contains(testing::EndsWith("K*m2/W"))));
  EXPECT_EQ(Enter("0 w/m/k").back(), kSeparator);
  EXPECT_EQ(Enter("0 k*m/w").front(), "");
  EXPECT_EQ(Enter("0 k*m/w").back(), "0   K*m/W");
}

}  // namespace
}  // namespace vardelo
