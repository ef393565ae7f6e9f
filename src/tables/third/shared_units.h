#pragma once

#include <cmath>

#include "numeric/measures.h"
#include "tables/common/readings.h"

// The units and conversions that several files of this folder use.

namespace vardelo {

inline constexpr double kErg = 1e-7;                                                 // J
inline constexpr double kThermochemicalKilocalorie = 1000 * kThermochemicalCalorie;  // J

// The CGS electrical units: "ab" is the electromagnetic system, "stat" the electrostatic one.
// Each of these serves two quantities, whose SI units differ only by the second.
inline constexpr double kAbampere = 10;              // A; also the abcoulomb in C
inline constexpr double kStatampere = 3.335641e-10;  // A; also the statcoulomb in C
inline constexpr double kAbohm = 1e-9;               // ohm; also the abhenry in H
inline constexpr double kStatohm = 898755200000;     // ohm; also the stathenry in H
inline constexpr double kAbmho = 1e9;                // S; also the abfarad in F
inline constexpr double kStatmho = 1.11265e-12;      // S; also the statfarad in F

// A square foot, times an hour, times a degree Fahrenheit, in m2*s*K. Divided by a Btu, it is the
// R value that insulation is sold by.
inline double SquareFootHourFahrenheit() { return std::pow(kFoot, 2) * (1 / 1.8 * kHour); }

// What one unit of a quantity on a square of `side` metres makes on a square metre.
inline double PerSquare(double side) { return 1 / std::pow(side, 2); }

template <auto side>
double OverSquare(double value, const State&) {
  return PerSquare(side) * value;
}

inline double OneOver(double value, const State&) { return 1 / value; }

// For the prefixed spellings of a unit that is not the base unit.
template <Conversion toBaseUnit>
double Prefixed(double value, const State& state) {
  return toBaseUnit(PrefixStep(value, state), state);
}

inline bool IsThermochemical(const HeatUnits& heat) { return heat.name == kThermochemical.name; }

// Also a reading of "PS", its German symbol.
inline void ListAsMetricHorsepower(double horsepower, const State& state, ResultList& out) {
  const double watts = 75 * state.gLocalGravity * horsepower;
  out.Decimal(horsepower, u"   hp  [horsepower, CV, PS]  (metric, = 75 kgf*m/s)");
  out.Decimal(watts, u"   W  [watt]");
  out.Decimal(watts / 1000, u"   kW");
}

}  // namespace vardelo
