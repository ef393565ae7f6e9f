/*
 * Reads the first three extra inputs as the air's temperature, pressure and humidity, told apart
 * by their unit words alone. Each slot is offered to three converters, which return nothing for a
 * unit that is not theirs, so an unknown unit changes nothing. Where two slots name the same
 * quantity, the later one wins.
 */
#include "physics/ambient.h"

#include <cmath>
#include <limits>
#include <optional>

#include "numeric/measures.h"
#include "physics/temperature_scales.h"

namespace vardelo {
namespace {

// "%rh", "%rF" and "%hr"; the "hr" of "fahrenheit" does not count.
bool NamesHumidity(TextView unit) {
  return ContainsAny(unit, {u"rh", u"rf", u"hr"}) && !Contains(unit, u"fahr");
}

std::optional<double> InPercent(const InputSlot& slot) {
  if (NamesHumidity(slot.unit)) return slot.value;
  return std::nullopt;
}

std::optional<double> InCelsius(const InputSlot& slot) {
  if (NamesScale(kCelsiusSpellings, slot.unit)) return slot.value;
  if (NamesScale(kKelvinSpellings, slot.unit)) return slot.value - kZeroCelsius;
  // 212 gives (212 - 32) / 1.8 = 100.
  if (NamesScale(kFahrenheitSpellings, slot.unit)) return (slot.value - 32) / 1.8;
  return std::nullopt;
}

std::optional<double> InBar(const InputSlot& slot) {
  if (slot.unit == u"bar") return slot.value;
  if (slot.unit == u"hpa" || slot.unit == u"mbar") return slot.value / 1000;
  if (slot.unit == u"kpa") return slot.value / 100;
  if (slot.unit == u"pa") return slot.value / kBar;
  if (slot.unit == u"psi") return slot.value / kPsiPerBar;
  if (slot.unit == u"mmhg") return slot.value * kTorr / kBar;
  if (slot.unit == u"atm") return slot.value * kAtmosphereInBars;
  return std::nullopt;
}

// NaN and infinity fail the comparison too, so they leave the parameter as it was. A cast from
// beyond the float range would be undefined.
void StoreIfItFits(std::optional<double> value, float& parameter) {
  if (value && std::abs(*value) <= std::numeric_limits<float>::max()) {
    parameter = static_cast<float>(*value);
  }
}

}  // namespace

void ReadAmbientParameters(State& state) {
  for (const InputSlot& slot : state.ExtraParameters().first(3)) {
    StoreIfItFits(InCelsius(slot), state.gAirTemperature);
    StoreIfItFits(InBar(slot), state.gAirPressure);
    StoreIfItFits(InPercent(slot), state.gAirHumidity);
  }
}

}  // namespace vardelo
