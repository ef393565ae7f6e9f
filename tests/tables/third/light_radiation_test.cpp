/*
 * Checks units of light and radiation, including the switch between radiant and luminous intensity
 * and between dose units.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// The candela and W/sr lines use one factor in both directions: 1366 / 2 = 683 cd for 1 W/sr.
TEST(Light, MeetsItsDefinitions) {
  ExpectListed({
      {"1 stilb", "1   cd/cm2"},
      {"1 lambert", "929.0304   footlambert  [ft-L]"},
      {"1 cd/in2", "144   cd/ft2"},
      {"2 W/sr", "1366   cd   [candela]  (light intensity)"},
      {"1366 cd", "2   W/sr   [watt/steradian]  (@ 5.4*10^14 Hz)"},
      {"144 footcandles", "1   lm/in2"},
      {"1 fot", "10000   lx   [lux, lm/m2]  (light flux density)"},
      {"1 lm/mm2", "100   phot"},
  });
}

// 100 cm2/s2 is the same as 100 erg/g, which is the definition of the rad.
TEST(Radiation, MeetsItsDefinitions) {
  ExpectListed({
      {"2 mCu", "74000000   Bq   [becquerel]"},
      {"1 röntgen", "2.58E-07   C/g   [A*s/g]"},
      {"1 rem", "10   mSv   (dose equivalent)"},
      {"50 µSv", "5   mrem   (dose equivalent)"},
      {"100 cm2/s2", "1   rad   (absorbed dose)"},
  });
}

}  // namespace
}  // namespace vardelo
