/*
 * Checks local gravity, polynomial fits and the reading of air conditions on states made by hand.
 * WithParameters fills the slots; the function under test reads them and writes what it finds back
 * into the state, where the tests look for it. Latitudes, altitudes and polynomial arguments out
 * of range are limited, and a word that names no known scale leaves the defaults as they are.
 */
#include <gtest/gtest.h>

#include "physics/ambient.h"
#include "physics/gravity.h"
#include "physics/polynomial.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

State WithParameters(const InputSlot& first, const InputSlot& second = {},
                     const InputSlot& third = {}) {
  State state;
  // Slot 0 stays empty, as the parameters start in slot 1.
  state.slots = {InputSlot{}, first, second, third};
  return state;
}

TEST(ComputeLocalGravity, MatchesTheKnownPlaces) {
  State start = WithParameters({46, u"deg"}, {150, u"m"});
  EXPECT_DOUBLE_EQ(ComputeLocalGravity(start), 9.806651410657933);
  State pole = WithParameters({-100, u"deg"}, {0, u"m"});
  EXPECT_DOUBLE_EQ(ComputeLocalGravity(pole), 9.8321721689309);
  // The latitude of -100 has lost its sign and is limited to 90, and the state holds the corrected
  // value in both places.
  EXPECT_EQ(pole.gValue2(), 90);
  EXPECT_EQ(pole.gLatitude, 90);
}

TEST(ComputeLocalGravity, BringsTheAltitudeToMetres) {
  // Altitudes become whole metres: 1000 ft is 304.8, thus 305, and the tie 150.5 goes to 150. -20
  // km stops at -12000.
  const std::pair<InputSlot, double> cases[] = {
      {{1000, u"ft"}, 305}, {{1000, u"pied"}, 305}, {{1.5, u"km"}, 1500},
      {{150.5, u"m"}, 150}, {{-20, u"km"}, -12000},
  };
  for (const auto& [altitude, metres] : cases) {
    State state = WithParameters({0, u"deg"}, altitude);
    // Gravity at the equator, less 3.086e-6 for each metre of altitude.
    EXPECT_NEAR(ComputeLocalGravity(state), 9.7803869 - metres * 3.086e-6, 2e-6);
    EXPECT_EQ(state.gAltitude, metres);
  }
}

TEST(EvalClampedPolynomial, ClampsTheCallersVariable) {
  // The limits are -1 and 2, and the coefficients rise from the constant: 1 + 2x + 3x^6. So 5 is
  // clamped to 2 and gives 1 + 4 + 192, and -9 is clamped to -1.
  constexpr ClampedPolynomial kFit = {-1, 2, {1, 2, 0, 0, 0, 0, 3}};
  float high = 5;
  EXPECT_EQ(EvalClampedPolynomial(high, kFit), 1 + 4 + 192);
  EXPECT_EQ(high, 2);
  double low = -9;
  EXPECT_EQ(EvalClampedPolynomial(low, kFit), 1 - 2 + 3);
}

TEST(ReadAmbientParameters, SetsOnlyWhatAWordNames) {
  const struct {
    InputSlot slot;
    // In degrees Celsius, bar and percent. 25, 1 and 60 are the defaults that stay where the slot
    // does not set them: 2 atm changes the pressure alone, to 2 * 1.01325 bar. 1e39 does not fit
    // into a float, so it leaves 25 as well.
    float temperature, pressure, humidity;
  } cases[] = {
      {{20, u"°c"}, 20, 1, 60},           {{300, u"k"}, 26.85F, 1, 60},
      {{68, u"fahrenheit"}, 20, 1, 60},   {{1013, u"hpa"}, 25, 1.013F, 60},
      {{2, u"atm"}, 25, 2.0265F, 60},     {{1520, u"mmhg"}, 25, 2.0265F, 60},
      {{29.00754755, u"psi"}, 25, 2, 60}, {{50, u"o/orf"}, 25, 1, 50},
      {{250, u"kpa"}, 25, 2.5F, 60},      {{50000, u"pa"}, 25, 0.5F, 60},
      {{1e39, u"c"}, 25, 1, 60},
  };
  for (const auto& [slot, temperature, pressure, humidity] : cases) {
    State state = WithParameters(slot);
    ReadAmbientParameters(state);
    SCOPED_TRACE(slot.value);
    EXPECT_FLOAT_EQ(state.gAirTemperature, temperature);
    EXPECT_FLOAT_EQ(state.gAirPressure, pressure);
    EXPECT_FLOAT_EQ(state.gAirHumidity, humidity);
  }
}

TEST(ReadAmbientParameters, ReadsATemperatureInItsScalesAlone) {
  // An expected 25 means that the word was not taken for a temperature: ks, kg and cmhg begin like
  // a scale but name something else.
  const std::pair<InputSlot, float> cases[] = {
      {{20, u"deg c"}, 20},    {{20, u"centigrades"}, 20}, {{293.15, u"kelvins"}, 20},
      {{68, u"°f"}, 20},       {{68, u"fahrenheits"}, 20}, {{5, u"ks"}, 25},
      {{5, u"cs"}, 25},        {{5, u"kg"}, 25},           {{1, u"kbar"}, 25},
      {{76, u"cmhg"}, 25},     {{100, u"atmf"}, 25},       {{492, u"°r"}, 25},
      {{200, u"reaumur"}, 25},
  };
  for (const auto& [slot, temperature] : cases) {
    State state = WithParameters(slot);
    ReadAmbientParameters(state);
    EXPECT_FLOAT_EQ(state.gAirTemperature, temperature) << ToUtf8(slot.unit);
  }
}

TEST(ReadAmbientParameters, TheLaterPairWins) {
  State state = WithParameters({20, u"c"}, {3, u"bar"}, {30, u"c"});
  // The slots are taken in order, so 30 replaces 20, and the pressure between them is kept.
  ReadAmbientParameters(state);
  EXPECT_EQ(state.gAirTemperature, 30);
  EXPECT_EQ(state.gAirPressure, 3);
}

}  // namespace
}  // namespace vardelo
