#pragma once

#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// What the Enter key does: replaces the lines of `out` by the answer to one typed line.
// state.typedText is then the line as it was read, with "Ao" for each "Å".
Outcome EvaluateLine(TextView typedText, State& state, ResultList& out);

}  // namespace vardelo
