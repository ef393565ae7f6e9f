/*
 * Checks units that are quotients: flows, speeds, permeances, viscosities and accelerations.
 * ExpectRatesOf goes through the spellings of the table itself and recomputes their factors from
 * an amount and a time, which covers many units with few numbers. The other cases type an input
 * and look at the listing, including where its layout changes with the size of the value and where
 * gravity comes from the state.
 */
#include <cmath>
#include <map>

#include "support/listing.h"
#include "tables/first/first_table.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

using Sizes = std::map<std::string, double>;

// Every spelling of the table that is one of `amounts` per a time converts as the two say.
void ExpectRatesOf(const Sizes& amounts) {
  const Sizes times = {{"s", 1},           {"min", 60},        {"h", 3600},
                       {"hour", 3600},     {"d", 86400},       {"day", 86400},
                       {"a", 31556925.45}, {"y", 31556925.45}, {"year", 31556925.45}};
  // Maps each spelling to what one of its unit is in the base unit. Should two units share a
  // spelling, the later one in the table replaces the earlier.
  std::map<std::string, double> converted;
  for (const UnitBlock& block : FirstTable().Blocks()) {
    for (const Unit& unit : block.units) {
      for (const TextView word : unit.spellings) converted[ToUtf8(word)] = unit.toBaseUnit(1, {});
    }
  }
  for (const auto& [amountWord, amount] : amounts) {
    int found = 0;
    for (const auto& [timeWord, seconds] : times) {
      const auto rate = converted.find(std::string(amountWord).append("/").append(timeWord));
      // The table need not have every amount with every time, so missing pairs are skipped and the
      // count below makes sure that at least one was compared.
      if (rate == converted.end()) continue;
      ++found;
      // The quotient is compared with 1 to make the tolerance relative, as the factors lie many
      // powers of ten apart. ft3 per h, for instance, must equal 1728 cubic inches / 3600.
      EXPECT_NEAR(rate->second / (amount / seconds), 1, 1e-14) << rate->first;
    }
    EXPECT_GT(found, 0) << amountWord;
  }
}

TEST(VolumeFlow, IsItsVolumeOverItsTime) {
  // This is a cubic inch in m3. The cubic mile, yard and foot are built from it by cubing their
  // inches, such as 12 * 12 * 12 = 1728.
  const double inch = std::pow(0.0254, 3);
  const double gallon = 0.003785412;
  ExpectRatesOf({{"km3", 1e9}, {"m3", 1}, {"dm3", 1e-3}, {"cm3", 1e-6}, {"mm3", 1e-9}});
  ExpectRatesOf({{"mi3", std::pow(63360, 3) * inch}, {"yd3", 46656 * inch}, {"ft3", 1728 * inch}});
  ExpectRatesOf({{"in3", inch}, {"mil3", inch / 1e9}, {"gal", gallon}, {"gallons", gallon}});
  ExpectRatesOf({{"hl", 0.1}, {"l", 1e-3}, {"dl", 1e-4}, {"cl", 1e-5}, {"ml", 1e-6}});
  ExpectRatesOf({{"mul", 1e-9}, {"microl", 1e-9}, {"nl", 1e-12}});
}

// m3h is accepted without its slash: 1800 / 3600 = 1/2 m3/s. The nautical cubic mile is 1852
// cubed.
TEST(VolumeFlow, IsListedInTheUnitsOfItsKind) {
  ExpectListed({
      {"3.6 m3/h", "86  2/5   m3/d"},
      {"3.6 m3/h", "3600   dm3/h   [L/h]"},
      {"1800 m3h", "1/2   m3/s"},
      {"7.2 l/h", "3/25   L/min   [dm3/min]"},
      {"1 ft3/s", "1728   in3/s"},
      {"1 mi3/h nautical", "6352182208   m3/h"},
      {"1 gal/s", "3600   gal/h   (gallon  (US) per hour)"},
      {"1 gallon/minute", "3785.412   ml/min   [cm3/min, cc/min]"},
  });
}

// Mach is reckoned at 340 m/s, so 500 m/s is 500 / 340 = 1.47.
TEST(Speed, IsItsLengthOverItsTime) {
  ExpectRatesOf({{"km", 1e3}, {"m", 1}, {"cm", 1e-2}, {"mm", 1e-3}, {"nm", 1e-9}, {"ao", 1e-10}});
  ExpectRatesOf({{"mi", 1609.344}, {"ft", 0.3048}, {"in", 0.0254}, {"mil", 0.0000254}});
  ExpectListed({
      {"10 knots", "18.52   km/h   [kmph]"},
      {"60 mph", "88   ft/s"},
      {"1 mach", "340   m/s"},
      {"500 m/s", "~ Mach  1.47"},
  });
}

// 3.6 km/h is exactly 1 m/s and still has the lower layout, which starts with m/s. A negative
// speed has it too, however fast.
TEST(Speed, HasAnotherLayoutAboveOneMetrePerSecond) {
  EXPECT_EQ(Enter("2 m/s").front(), "7.2   km/h   [kmph]");
  EXPECT_EQ(Enter("3.6 km/h").front(), "1   m/s");
  EXPECT_EQ(Enter("-20 m/s").front(), "-20   m/s");
}

// Zero has no reciprocal, so its listing stops at the separator that would come before it.
TEST(Speed, EndsWithItsReciprocalUnlessZero) {
  ExpectListed({{"2 m/s", "0.5   s/m   [kg/Pa/s/m2]"}});
  EXPECT_EQ(Enter("0 m/s").back(), kSeparator);
}

// s/m is also siemens per metre, whose reciprocal is a resistivity: 1 / 4 = 0.25 Ω*m.
TEST(Permeance, ListsEveryReading) {
  ExpectListed({
      {"1 perm", "5.74525E-11   s/m   [kg/Pa/s/m2]"},
      {"1 perm*in", "0.0254   perm  (@ 23°C)"},
      {"4 s/m", "0.25   Ω*m   [ohm*m, ohm*m2/m]"},
      {"4 kg/Pa/s/m", "4   s   [kg/Pa/s/m]"},
      {"4 kg/Pa/s/m", "0.25   s^-1 "},
  });
}

TEST(Viscosity, MeetsItsDefinitions) {
  ExpectListed({
      {"1 St", "0.0001   m2/s"},
      {"100 cSt", "1   cm2/s"},
      {"3600 ft2/h", "0.09290304   m2/s"},
      {"144 in2/s", "1   ft2/s"},
  });
}

// The gal is 1 cm/s2, so 1 km/s2 is 100000 of them and 1 mgal is 1E-05 m/s2.
TEST(Acceleration, MeetsItsDefinitions) {
  ExpectListed({
      {"1 mgal", "1E-05   m/s2"},
      {"1 km/s2", "100000   gal   [cm/s2]"},
      {"1 mi/s2", "5280   ft/s2"},
      {"6 in/s2", "1/2   ft/s2"},
  });
}

// 2 * 9.78 = 19.56 m/s2. Latitude and altitude appear in the label of the local g, while the
// standard g stays at 9.80665 m/s2 whatever the state holds.
TEST(Acceleration, ReadsGAsTheLocalGravity) {
  State state;
  state.gLocalGravity = 9.78;
  state.gLatitude = 0.5;
  state.gAltitude = 20;
  EXPECT_THAT(Enter("2 g", state), testing::IsSupersetOf({"19.56   m/s2", "2   g  (@ 0.5°  20m)"}));
  EXPECT_THAT(Enter("9.80665 m/s2", state), testing::Contains("1   g  (standard)"));
}

}  // namespace
}  // namespace vardelo
