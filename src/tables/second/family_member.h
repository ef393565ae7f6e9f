#pragma once

#include <span>
#include <vector>

#include "families/listers.h"
#include "tables/common/unit_table.h"

namespace vardelo {

// A unit that belongs to one family only. A lister wants the typed value and the unit's size
// apart, so the size goes with the listing and each such unit is a block of its own.
struct FamilyMember {
  Unit unit;
  Listing list;
};

// Lists a unit of `size` base units in every unit of its family.
template <FamilyLister lister, auto size>
void WholeFamily(double value, const State&, ResultList& out) {
  lister(value, size, out, kShowAll);
}

inline std::vector<UnitBlock> OneBlockEach(std::span<const FamilyMember> members) {
  std::vector<UnitBlock> blocks;
  for (const auto& [unit, list] : members) blocks.push_back({{&unit, 1}, list});
  return blocks;
}

}  // namespace vardelo
