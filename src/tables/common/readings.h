#pragma once

#include <initializer_list>

#include "tables/common/unit_table.h"

// Ways of reading and listing a unit that recur across the tables.

namespace vardelo {

// The conversion for the prefixed spellings of a base unit: "mW" is milli, "MW" mega.
double PrefixStep(double value, const State& state);

// Someone who types all in lower case may mean mega by "m". When the typed line holds one of the
// `pairs` ("mw"), `value`, which was converted as milli, goes to `listMain` as mega and then, after
// a separator, to `listMilli` as milli. Otherwise it goes to `listMain` as it is.
void LowerCaseMegaRule(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                       double value, const State& state, ResultList& out);

// The two halves of LowerCaseMegaRule, for a block that computes between them or after them. The
// second takes the value as the first left it, and returns the reading that it listed last.
double LowerCaseMegaStep(std::initializer_list<TextView> pairs, double value, const State& state);
double ListMegaThenMilli(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                         double value, const State& state, ResultList& out);

// Names the gravity with which the weight-force lines below it are computed.
void GravityHeader(const State& state, ResultList& out);

// The conversion for units built on the calorie, where a capital "Cal" is the kilocalorie.
double CalorieStep(double value, const State& state);

// One definition of the two heat units.
struct HeatUnits {
  double btu;      // J
  double calorie;  // J
  TextView name;   // As it ends a label.
};

inline constexpr HeatUnits kInternationalTable = {kInternationalBtu, kInternationalCalorie,
                                                  u"(international table)"};
inline constexpr HeatUnits kThermochemical = {kThermochemicalBtu, kThermochemicalCalorie,
                                              u"(thermochemical)"};

// Calls `listGroup` with each definition, and puts a separator between the two groups.
void HeatUnitTablePair(ResultList& out, const auto& listGroup) {
  listGroup(kInternationalTable);
  out.Separator();
  listGroup(kThermochemical);
}

}  // namespace vardelo
