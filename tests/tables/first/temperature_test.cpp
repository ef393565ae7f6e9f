/*
 * Checks that a temperature typed in one of five scales is listed in all five, and that values
 * below absolute zero are raised to it. The letters c, f and r have further readings, which must
 * not be affected by that limit.
 */
#include "support/listing.h"

namespace vardelo {
namespace {

using testing::IsSupersetOf;

// 25 °C is 25 * 1.8 + 32 = 77 °F, 25 + 273.15 = 298.15 K and 25 * 0.8 = 20 °r.
TEST(Temperature, IsTheSameFromEveryScale) {
  for (const char* input : {"25 Celsius", "77 °F", "298.15 K", "536.67 rankine", "20 réaumur"}) {
    EXPECT_THAT(Enter(input), IsSupersetOf({"25   °C  [Celsius, centigrade]",
                                            "77   °F  [Fahrenheit]", "298.15   °K  [Kelvin]",
                                            "536.67   °R  [Rankine]", "20   °r  [Reaumur]"}))
        << input;
  }
}

TEST(Temperature, StopsAtAbsoluteZero) {
  for (const char* input : {"-300 c", "-500 f", "-5 k", "-5 rankine", "-300 reaumur"}) {
    EXPECT_THAT(Enter(input),
                IsSupersetOf({"-273.15   °C  [Celsius, centigrade]", "-459.67   °F  [Fahrenheit]",
                              "0   °K  [Kelvin]", "0   °R  [Rankine]", "-218.52   °r  [Reaumur]"}))
        << input;
  }
}

TEST(Temperature, LeavesTheOtherReadingsTheTypedValue) {
  ExpectListed({
      {"-300 c", "-300   coulomb   [C, coul, ampere*s, A*s]"},
      {"-500 f", "-500   farad   [F, C/V, A*s/V]"},
      {"-5 r", "0   °R  [Rankine]"},
      {"-5 r", "-6.25   °C  [Celsius, centigrade]"},
  });
}

}  // namespace
}  // namespace vardelo
