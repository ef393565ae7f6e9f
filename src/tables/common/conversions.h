#pragma once

#include <cmath>

#include "numeric/measures.h"
#include "numeric/prefix.h"
#include "state/state.h"

// The conversions that recur in the tables. Two that are equal on paper may differ in the last
// digit, and that digit decides whether a result is shown as a fraction.

namespace vardelo {

// Brings a typed value into the base unit of its block.
using Conversion = double (*)(double value, const State& state);

inline double AsTyped(double value, const State&) { return value; }

inline double OneOver(double value, const State&) { return 1 / value; }

template <auto factor>
double Times(double value, const State&) {
  return value * factor;
}

// Times, for a factor that holds a power and is therefore no constant expression.
template <const double& factor>
double TimesComputed(double value, const State&) {
  return value * factor;
}

template <auto divisor>
double Over(double value, const State&) {
  return value / divisor;
}

// For a unit of so much in so many seconds.
template <auto amount, auto seconds>
double Per(double value, const State&) {
  return value * amount / seconds;
}

// For the square, cube or fourth power of a length.
template <auto metres, int exponent>
double TimesPower(double value, const State&) {
  return value * std::pow(metres, exponent);
}

// What one unit of a quantity on a square of `side` metres makes on a square metre.
inline double PerSquare(double side) { return 1 / std::pow(side, 2); }

template <auto side>
double OverSquare(double value, const State&) {
  return value * PerSquare(side);
}

// For a unit that is built on a weight.
template <double (*unit)(const State&)>
double AtLocalGravity(double value, const State& state) {
  return value * unit(state);
}

// For the prefixed spellings of the base unit: "mW" is milli, "MW" mega.
inline double PrefixStep(double value, const State& state) {
  return value * PrefixFactor(state.gUnit1(), state.typedText);
}

// For the prefixed spellings of any other unit.
template <Conversion toBaseUnit>
double Prefixed(double value, const State& state) {
  return toBaseUnit(PrefixStep(value, state), state);
}

// For "kWh" and "MW*h/m2", where the prefix goes with the hour first.
inline double PrefixedWattHours(double value, const State& state) {
  return value * PrefixStep(kHour, state);
}

// For a unit that is built on the calorie, where a capital "Cal" is the kilocalorie.
inline double CalorieStep(double value, const State& state) {
  return state.Typed(u"Cal") ? value * 1000 : value;
}

}  // namespace vardelo
