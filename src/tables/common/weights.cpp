/*
 * Derives the weight-force units from the gravity in State at each call. Nothing is cached, so a
 * changed gravity takes effect at the next conversion or listing.
 */
#include "tables/common/weights.h"

#include "numeric/measures.h"

namespace vardelo {

double KilogramForce(const State& state) { return state.gLocalGravity; }

double PoundForce(const State& state) { return state.gLocalGravity * gPoundInKilograms; }

double PoundForcePerInch(const State& state) { return PoundForce(state) / gInchInMetres; }

double Psf(const State& state) { return PoundForce(state) / kSquareFoot; }

double Psi(const State& state) { return PoundForce(state) / kSquareInch; }

double FootPoundForce(const State& state) {
  return kFoot * gPoundInKilograms * state.gLocalGravity;
}

double Horsepower(const State& state) {
  // 550 foot-pounds a second; at 9.80665 m/s2 that is about 745.7 W.
  return 550 * kFoot * gPoundInKilograms * state.gLocalGravity;
}

double MetricHorsepower(const State& state) { return 75 * state.gLocalGravity; }

}  // namespace vardelo
