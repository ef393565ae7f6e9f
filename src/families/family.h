#pragma once

#include <initializer_list>
#include <span>

#include "state/result_list.h"

// The shape of the tables behind the family listers.

namespace vardelo {

// One of the two is 1: multiplying by a reciprocal would change the last digits.
struct Scale {
  double multiplier;
  double divisor;
};

constexpr Scale MultipliedBy(double multiplier) { return {multiplier, 1}; }
constexpr Scale DividedBy(double divisor) { return {1, divisor}; }
inline constexpr Scale kUnscaled = {1, 1};

struct FamilyRow {
  Scale scale;
  TextView label;
};

// The rows for a quantity larger in size than `above`, up to and including the next band's bound.
struct MagnitudeBand {
  double above;
  std::initializer_list<FamilyRow> rows;         // From the base unit, as fractions.
  std::initializer_list<FamilyRow> siRows = {};  // From the SI unit, as decimals.
};

struct Family {
  std::span<const MagnitudeBand> bands;  // From the top down.
  double baseUnitInSi;
  std::span<const FamilyRow> siRows;  // Listed whatever the size.
};

void ListFamily(const Family& family, double value, double factor, ResultList& out, bool showAll);

}  // namespace vardelo
