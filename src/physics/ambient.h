#pragma once

#include "state/state.h"

namespace vardelo {

// Takes temperature, pressure and humidity, in any order, from the first three extra parameters.
// What the request does not name keeps its value from earlier requests.
void ReadAmbientParameters(State& state);

}  // namespace vardelo
