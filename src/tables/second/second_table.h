#pragma once

#include "tables/common/unit_table.h"

namespace vardelo {

// Volumes, masses, densities, forces, pressures, number bases and energies.
const UnitTable& SecondTable();

// Lists the request when this table holds its unit word, and tells whether it does.
inline bool ConvertUnitsSecondTable(const State& state, ResultList& out) {
  return SecondTable().Convert(state, out);
}

}  // namespace vardelo
