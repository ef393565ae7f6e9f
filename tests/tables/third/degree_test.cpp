/*
 * Checks the three meanings of a bare "degree": an arc in km, a temperature read as Celsius and as
 * Fahrenheit, and an angle split into minutes and seconds.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

TEST(Degree, IsAnArcATemperatureAndAnAngle) {
  EXPECT_THAT(Enter("25 degrees"),
              testing::IsSupersetOf({"2778   km", "77   °F  [Fahrenheit]",
                                     "-3  8/9   °C  [Celsius, centigrade]", "25° 0' 0'' "}));
}

// -300 is below zero kelvin in Celsius but not in Fahrenheit (-459.67), so only one scale is
// clamped; -500 clamps both, hence two lines of 0 °K.
TEST(Degree, StopsEachScaleAtItsOwnAbsoluteZero) {
  EXPECT_THAT(
      Enter("-300 degree"),
      testing::IsSupersetOf({"0   °K  [Kelvin]", "-300   °F  [Fahrenheit]", "-300 °   [deg]"}));
  EXPECT_THAT(Enter("-500 degree"), testing::Contains("0   °K  [Kelvin]").Times(2));
}

// 0.51 * 60 = 30.6 gives 30', and 0.6 * 60 gives 36''. In binary 10.1 - 10 falls just short of
// 0.1, so without a carry the last case would show 5' 60''.
TEST(Degree, SplitsWithSignAndCarry) {
  ExpectListed({
      {"45.51 degree", "45° 30' 36'' "},
      {"-1.5 degree", "-1° 30' 0'' "},
      {"10.1 degree", "10° 6' 0'' "},
  });
}

}  // namespace
}  // namespace vardelo
