#pragma once

#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

#include "state/result_list.h"
#include "state/state.h"
#include "tables/common/conversions.h"

namespace vardelo {

// Lists a value that is in the base unit of its block.
using Listing = void (*)(double value, const State& state, ResultList& out);

// The spellings are unit words as the parser leaves them: lower case, without a plural "s".
struct Unit {
  std::initializer_list<TextView> spellings;
  Conversion toBaseUnit;
};

// Units that share a base unit and a listing.
struct UnitBlock {
  std::span<const Unit> units;
  Listing list;
};

// Finds the block for a unit word.
class UnitTable {
 public:
  // A spelling that stands twice belongs to the earlier block.
  UnitTable(std::initializer_list<std::vector<UnitBlock>> groups);

  // Lists the request when the table holds gUnit1, and tells whether it does.
  bool Convert(const State& state, ResultList& out) const;

  std::span<const UnitBlock> Blocks() const { return blocks_; }

 private:
  struct Entry {
    Conversion toBaseUnit;
    Listing list;
  };

  std::vector<UnitBlock> blocks_;
  std::unordered_map<TextView, Entry> entries_;
};

}  // namespace vardelo
