#pragma once

#include "state/result_list.h"

// What is said, in English, French and German, when a request has no answer.

namespace vardelo {

void ListUnitNotAvailable(ResultList& out);
void ListConstantNotAvailable(ResultList& out);
void ListCannotBeComputed(ResultList& out);

}  // namespace vardelo
