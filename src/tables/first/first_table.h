#pragma once

#include "tables/common/unit_table.h"

namespace vardelo {

// Lengths, areas, angles, flows, speeds, temperatures and times.
const UnitTable& FirstTable();

// Lists the request when this table holds its unit word, and tells whether it does.
inline bool ConvertUnitsFirstTable(const State& state, ResultList& out) {
  return FirstTable().Convert(state, out);
}

}  // namespace vardelo
