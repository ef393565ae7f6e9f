#pragma once

#include "state/result_list.h"

// The other ways to write a whole number.

namespace vardelo {

// In the bases 2, 4, 8, 16, 32 and 64.
void ListInBases(double value, ResultList& out);

// Each is listed only for a value that it can stand for.
void ListRomanNumeral(double value, ResultList& out);
void ListCharacter(double value, ResultList& out);

}  // namespace vardelo
