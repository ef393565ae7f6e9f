#pragma once

#include <vector>

#include "text/text.h"

namespace vardelo {

// Every spelling of every unit block, in the order of the chain of tables.
std::vector<TextView> UnitSpellings();

}  // namespace vardelo
