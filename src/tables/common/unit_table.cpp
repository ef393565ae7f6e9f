/*
 * Flattens the groups of blocks into one map from spelling to conversion and listing, so that a
 * request takes a single lookup by its first unit word.
 */
#include "tables/common/unit_table.h"

namespace vardelo {

UnitTable::UnitTable(std::initializer_list<std::vector<UnitBlock>> groups) {
  for (const std::vector<UnitBlock>& group : groups) {
    blocks_.insert(blocks_.end(), group.begin(), group.end());
  }
  for (const UnitBlock& block : blocks_) {
    for (const Unit& unit : block.units) {
      for (const TextView spelling : unit.spellings) {
        // emplace leaves an existing key alone, which is what gives the earlier block precedence.
        // The keys are views, so the texts of the spellings must outlive the table.
        entries_.emplace(spelling, Entry{unit.toBaseUnit, block.list});
      }
    }
  }
}

bool UnitTable::Convert(const State& state, ResultList& out) const {
  const auto found = entries_.find(state.gUnit1());
  if (found == entries_.end()) return false;
  const auto [toBaseUnit, list] = found->second;
  list(toBaseUnit(state.gValue1(), state), state, out);
  return true;
}

}  // namespace vardelo
