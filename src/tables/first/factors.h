#pragma once

#include "numeric/measures.h"
#include "state/state.h"

// The measures and conversions that several files of this table share.

namespace vardelo {

// Lengths, in metres.
inline constexpr double kSurveyFoot = 1200.0 / 3937;
inline constexpr double kMil = 2.54e-5;

constexpr double Radians(double degrees) { return degrees / 360 * 2 * gPi; }

// The conversion for a unit of so much in so many seconds. It multiplies first, so its last digits
// are not those of Times<amount / seconds>.
template <auto amount, auto seconds>
double Per(double value, const State&) {
  return value * amount / seconds;
}

}  // namespace vardelo
