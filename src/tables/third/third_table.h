#pragma once

#include "tables/common/unit_table.h"

namespace vardelo {

// Power, heat, electricity, magnetism, radiation, light, frequency, data sizes and ratios.
const UnitTable& ThirdTable();

// Lists the request when this table holds its unit word, and tells whether it does.
inline bool ConvertUnitsThirdTable(const State& state, ResultList& out) {
  return ThirdTable().Convert(state, out);
}

}  // namespace vardelo
