#pragma once

#include "state/result_list.h"

namespace vardelo {

// A blank line, then the size of `ratio` in whole decibels, as a power and as an amplitude. The
// ratio 0 has none.
void ListDecibels(double ratio, ResultList& out);

}  // namespace vardelo
