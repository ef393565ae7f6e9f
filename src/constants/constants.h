#pragma once

#include <vector>

#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// Answers a line that begins with a word: a constant, a material, a quit word or a Roman numeral.
Outcome ShowConstantOrMaterial(State& state, ResultList& out);

// Every spelling of every block, the quit words included, in the order of the table.
std::vector<TextView> KeywordSpellings();

}  // namespace vardelo
