#pragma once

#include <cmath>

#include "numeric/measures.h"
#include "tables/common/readings.h"

// The units that several files of this folder convert with, in SI units.

namespace vardelo {

inline const double kSquareCentimetre = std::pow(0.01, 2);
inline const double kSquareInch = std::pow(gInchInMetres, 2);
inline const double kSquareFoot = std::pow(kFoot, 2);

inline const double kCubicCentimetre = std::pow(0.01, 3);
inline const double kCubicInch = std::pow(gInchInMetres, 3);
inline const double kCubicFoot = std::pow(kFoot, 3);
inline const double kCubicYard = std::pow(kYard, 3);
inline constexpr double kUsGallon = 0.003785411784;

inline constexpr double kOunce = gPoundInKilograms / 16;
inline constexpr double kShortTon = gPoundInKilograms * 2000;
inline constexpr double kSlug = 14.59388091238;

inline constexpr double kDyne = 1e-5;
inline constexpr double kPoundalPerSquareFoot = 1.488164;

inline constexpr double kErg = 1e-7;
inline constexpr double kKilowattHour = 1000 * kHour;
inline constexpr double kThermochemicalKilocalorie = 4184;
inline constexpr double kMeanBtu = 1055.87;

// A unit that is built on a weight follows the local gravity.
inline double KilogramForce(const State& state) { return state.gLocalGravity; }
inline double PoundForce(const State& state) { return state.gLocalGravity * gPoundInKilograms; }
inline double Psf(const State& state) { return PoundForce(state) / kSquareFoot; }
inline double Psi(const State& state) { return PoundForce(state) / kSquareInch; }
inline double PoundForcePerInch(const State& state) { return PoundForce(state) / gInchInMetres; }
inline double FootPoundForce(const State& state) {
  return kFoot * gPoundInKilograms * state.gLocalGravity;
}

// The conversion for such a unit.
template <double (*unit)(const State&)>
double AtLocalGravity(double value, const State& state) {
  return value * unit(state);
}

// Times, for a factor that holds a power and is therefore no constant expression.
template <const double& factor>
double TimesComputed(double value, const State&) {
  return value * factor;
}

// The conversion for the prefixed watt-hours: "kWh", "MW*h/m2".
inline double PrefixedWattHours(double value, const State& state) {
  return PrefixStep(kHour, state) * value;
}

}  // namespace vardelo
