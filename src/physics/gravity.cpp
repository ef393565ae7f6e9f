/*
 * Computes gravity from a polynomial in the latitude, less a share that grows evenly with the
 * altitude.
 */
#include "physics/gravity.h"

#include <algorithm>
#include <cmath>

#include "numeric/measures.h"
#include "numeric/number_text.h"

namespace vardelo {
namespace {

constexpr double kMaxAltitude = 12000;  // m, above and below sea level

// A unit that is neither feet nor km, or none at all, counts as metres.
double AltitudeInMetres(double value, TextView unit) {
  // ft, feet, Fuss, pied
  if (unit.starts_with(u'f') || unit.starts_with(u'p')) return value * kFoot;
  return unit == u"km" ? value * 1000 : value;
}

}  // namespace

double ComputeLocalGravity(State& state) {
  // South counts as north: -45 gives 45, and 100 is cut to 90.
  const double latitude = std::min(std::abs(state.gValue2()), 90.0);
  const double altitude =
      std::clamp(AltitudeInMetres(state.gValue3(), state.gUnit3()), -kMaxAltitude, kMaxAltitude);

  state.slots[1].value = latitude;
  state.slots[2].value = altitude;
  state.gLatitude = RoundToDecimals(latitude, 3);
  state.gAltitude = RoundToDecimals(altitude, 0);

  const double atSeaLevel =
      std::pow(latitude, 5) * 1.0267361e-11 - std::pow(latitude, 4) * 2.3300833e-09 +
      std::pow(latitude, 3) * 2.8603122e-08 + std::pow(latitude, 2) * 1.5167272e-05 +
      latitude * 3.6412793e-06 + 9.7803869;
  // At latitude 0 and 1000 m up, this is 9.7803869 - 0.003086 = 9.7773009.
  return atSeaLevel - altitude * 3.086e-06;
}

}  // namespace vardelo
