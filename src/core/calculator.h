#pragma once

#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// "The other case": answers a line that no unit table holds. Says so when there was a unit word,
// then lists the value of the arithmetic that the line begins with.
void AutreCas(const State& state, ResultList& out);

}  // namespace vardelo
