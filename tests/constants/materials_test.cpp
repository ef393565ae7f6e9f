/*
 * Checks the listings for air, water, sulfuric acid, ethanol and mercury. The first tests compare
 * physical values. The later ones look at the conditions named at the end of a line, which show
 * how a typed temperature, pressure or humidity was read and limited. The last test keeps one
 * state over several lines, because conditions pass from one material to the next.
 */
#include <span>

#include "support/listing.h"

namespace vardelo {
namespace {

using testing::Contains;
using testing::EndsWith;

TEST(Air, HasItsKnownDensityAndVapourPressure) {
  // The bare "air" shows the starting conditions: 25 °C, 1 bar and 60 % humidity.
  ExpectListed({
      {"air 0C 1atm 0%rh", "1.2929  kg/m3    (@ 273.15 K , 101325 Pa , 0 %rh)"},
      {"air", "1.1606  kg/m3    (@ 298.15 K , 100000 Pa , 60 %rh)"},
      {"air -32C", "0.42  mbar    (p H2O  @ -32 C , 1000 mbar , 100 %rh)"},
      {"air 20C 101.3kPa", "1.1981  kg/m3    (@ 293.15 K , 101300 Pa , 60 %rh)"},
  });
  // A torr is 1/760 atmosphere.
  EXPECT_EQ(Enter("air 760mmHg"), Enter("air 1atm"));
}

TEST(Air, HoldsNoMoreVapourThanItsPressureAllows) {
  // Saturated vapour at 100 °C has a pressure of about 1013 mbar, but the air has only 100 mbar in
  // all. The humidity is therefore cut to 100 / 1013, or about 9.87 %.
  ExpectListed({
      {"air 100C 0.1bar 100%rh", "0.0581  kg/m3    (@ 373.15 K , 10000 Pa , 9.869334 %rh)"},
      {"air 100C 0.1bar 100%rh", "100  mbar    (p H2O  @ 100 C , 100 mbar , 9.869334 %rh)"},
  });
}

TEST(Water, HasItsKnownViscosity) {
  // The second value is the first divided by the density: 0.0089 / 0.997 is about 0.00893.
  ExpectListed({
      {"water", "0.0089 g/cm/s    (dyn. viscosity @ 25 C , 1 bar)"},
      {"water", "0.00893 cm2/s    (cin. viscosity @ 25 C , 1 bar)"},
  });
}

TEST(Water, KeepsItsDensityWithinTheRangeOfItsFit) {
  // Comparing whole listings shows that a pressure outside the range gives the same result as the
  // nearest limit, 0 or 1000 bar.
  EXPECT_EQ(Enter("water 20C -30000bar"), Enter("water 20C 0bar"));
  EXPECT_EQ(Enter("water 20C 100000bar"), Enter("water 20C 1000bar"));
}

TEST(SulfuricAcid, GrowsDenserWithItsConcentration) {
  // A negative concentration gives the same 98 % as none at all; it is not raised to 0.
  ExpectListed({
      {"H2SO4 1", "1.009 g/cm3    (@ 1 % , 25C , 1bar)"},
      {"H2SO4 10%", "1.11 g/cm3    (@ 10 % , 25C , 1bar)"},
      {"H2SO4", "1.83 g/cm3    (@ 98 % , 25C , 1bar)"},
      {"H2SO4 -5", "1.83 g/cm3    (@ 98 % , 25C , 1bar)"},
  });
}

// Each input, typed into a fresh run, lists a line that ends in its conditions.
void ExpectConditions(std::span<const ListedCase> cases) {
  for (const auto& [input, conditions] : cases) {
    EXPECT_THAT(Enter(input), Contains(EndsWith(std::string(conditions)))) << input;
  }
}

TEST(Materials, NameTheClampedConditions) {
  // Each case goes past a limit, and the expected ending names the limit. The limits belong to the
  // material: 110 °C for water, but 50 °C for ethanol.
  const ListedCase endings[] = {
      {"air 150C 2bar 120%rh", "(@ 100 C , 1.5 bar , 100 %rh)"},
      {"air -40C 0.05bar -5%rh", "(@ -32 C , 0.1 bar , 0 %rh)"},
      {"water 120C 500bar", "(@ 110 C , 500 bar)"},
      {"water -20C 0bar", "(@ -10 C , 0 bar)"},
      {"water 20C -30000bar", "(@ 20 C , 0 bar)"},
      {"water 20C 100000bar", "(@ 20 C , 1000 bar)"},
      {"ethanol 80C 2bar", "(@ 50 C , 1 bar)"},
      {"ethanol -40C", "(@ -10 C , 1 bar)"},
      {"hg 400C", "(@ 357 C , 1 bar)"},
      {"hg -40C", "(@ -10 C , 1 bar)"},
      {"H2SO4 150", "(@ 100 % , 25C , 1bar)"},
  };
  ExpectConditions(endings);
}

// A word that names no scale of temperature, though it holds a "c", "k" or "f", leaves the
// temperature as it was; a pressure in a unit that a material does not read leaves the pressure.
TEST(Materials, TakeATemperatureOnlyFromItsScale) {
  // The accepted readings fix the scales: 68 °F is 20 °C, and 300 K is 26.85 °C. In the other
  // cases 20 °C and 1 bar must survive the odd word.
  const ListedCase cases[] = {
      {"air 20c 1013hpa 50rh", "(@ 20 C , 1.013 bar , 50 %rh)"},
      {"air 68f 14.5psi", "(@ 20 C , 0.9997398 bar , 60 %rh)"},
      {"air 300k", "(@ 26.85 C , 1 bar , 60 %rh)"},
      {"air 20 celsius", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 68 fahrenheit", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 25 °C", "(@ 25 C , 1 bar , 60 %rh)"},
      {"air 20C 76cmHg", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 20C 1 kp/cm2", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 20C 5kg", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 20C 1kgf/cm2", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 20C 5ks", "(@ 20 C , 1 bar , 60 %rh)"},
      {"air 20C 492 rankine", "(@ 20 C , 1 bar , 60 %rh)"},
      {"water 20C 1kbar", "(@ 20 C , 1 bar)"},
      {"water 20C 100 atmf", "(@ 20 C , 1 bar)"},
  };
  ExpectConditions(cases);
}

TEST(Materials, HandTheirConditionsOn) {
  State state;
  // Ethanol leaves its limited temperature of 50 °C in the state, but the pressure stays at 2 bar,
  // as the water line below shows.
  Enter("ethanol 80C 2bar 120%rh", state);
  // Neither the acid nor a constant reads conditions.
  Enter("H2SO4 30C 3bar", state);
  Enter("mub 30C 3bar", state);
  EXPECT_THAT(Enter("water", state), Contains(EndsWith("(@ 50 C , 2 bar)")));
  // Air accepts at most 1.5 bar and stores that limit, so the next water line starts from 1.5 bar
  // instead of 2.
  Enter("air", state);
  EXPECT_THAT(Enter("water 30C", state), Contains(EndsWith("(@ 30 C , 1.5 bar)")));
  EXPECT_EQ(state.gAirHumidity, 100);
}

}  // namespace
}  // namespace vardelo
