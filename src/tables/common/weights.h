#pragma once

#include "state/state.h"

// The shared units that are built on a weight, and so follow the local gravity. In SI units.

namespace vardelo {

double KilogramForce(const State& state);
double PoundForce(const State& state);
double PoundForcePerInch(const State& state);

double Psf(const State& state);
double Psi(const State& state);

double FootPoundForce(const State& state);

// They lift 550 lb by a foot, and 75 kg by a metre, in a second.
double Horsepower(const State& state);
double MetricHorsepower(const State& state);

}  // namespace vardelo
