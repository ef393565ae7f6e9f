#pragma once

#include "numeric/measures.h"
#include "state/state.h"

// The shared units that are built on a weight, and so follow the local gravity. In SI units.

namespace vardelo {

inline double KilogramForce(const State& state) { return state.gLocalGravity; }
inline double PoundForce(const State& state) { return state.gLocalGravity * gPoundInKilograms; }
inline double PoundForcePerInch(const State& state) { return PoundForce(state) / gInchInMetres; }

inline double Psf(const State& state) { return PoundForce(state) / kSquareFoot; }
inline double Psi(const State& state) { return PoundForce(state) / kSquareInch; }

inline double FootPoundForce(const State& state) {
  return kFoot * gPoundInKilograms * state.gLocalGravity;
}

// They lift 550 lb by a foot, and 75 kg by a metre, in a second.
inline double Horsepower(const State& state) {
  return 550 * kFoot * gPoundInKilograms * state.gLocalGravity;
}
inline double MetricHorsepower(const State& state) { return 75 * state.gLocalGravity; }

}  // namespace vardelo
