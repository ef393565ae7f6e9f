/*
 * Checks fracture toughness, thermal expansion and second moments of area. Only the first depends
 * on the local gravity, because ksi is built on a pound force.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

// Raising g from 9.80665 to 10 scales the result by 1.0197, from 1.0988 to 1.1205.
TEST(FractureToughness, FollowsTheLocalGravity) {
  // 453.59237 kg * g / 0.0254^1.5 m^1.5
  EXPECT_THAT(Enter("1 ksi*in^(1/2)").front(), testing::StartsWith("1.0988434"));
  State state;
  state.gLocalGravity = 10;
  EXPECT_THAT(Enter("1 ksiVin", state), testing::ElementsAre(testing::StartsWith("1.1205085"),
                                                             testing::StartsWith("1   ksi*Vin")));
  EXPECT_THAT(Enter("3 MPa*m^(1/2)").front(), testing::StartsWith("3   MPa*Vm"));
}

// A kelvin is 1.8 Fahrenheit steps, so 5 ppm/F becomes 9 ppm/K.
TEST(ThermalExpansion, MeetsItsDefinitions) {
  ExpectListed({
      {"12 µm/m/K", "1.2E-05   m/m/C   [mm/mm/°C, C-1, C^-1]"},
      {"5 ppm/F", "9   ppm/K   [mum/m/K, µm/m/K]"},
      {"9e-6 K^-1", "5   ppm/F"},
      {"10 in/in/°F", "18   m/m/K   [mm/mm/°K, K-1, K^-1]"},
  });
}

// Length factors enter by the fourth power: 12^4 = 20736 and 3^4 = 81.
TEST(SecondMomentOfArea, MeetsItsDefinitions) {
  ExpectListed({
      {"1 ft4", "20736   in4  (inch^4)"},
      {"1 yd4", "81   ft4  (foot^4)"},
      {"1 in^4", "41.62314256   cm4"},
      {"2 µm4", "2E-24   m4"},
  });
}

}  // namespace
}  // namespace vardelo
