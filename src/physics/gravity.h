#pragma once

#include "state/state.h"

namespace vardelo {

// The gravitational acceleration in m/s2 at the latitude (gValue2) and altitude (gValue3) of the
// request. Leaves them in their slots as they were used, in degrees and metres and within their
// bounds, and notes them, rounded, in gLatitude and gAltitude.
double ComputeLocalGravity(State& state);

}  // namespace vardelo
