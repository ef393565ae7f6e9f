#pragma once

#include "numeric/measures.h"
#include "state/result_list.h"

namespace vardelo {

// One definition of the Btu and the calorie.
struct HeatUnits {
  double btu;      // J
  double calorie;  // J
  TextView name;   // As it ends a label.

  bool operator==(const HeatUnits&) const = default;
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

// A square foot, times an hour, times a degree Fahrenheit, in m2*s*K. Divided by a Btu, it is the
// R value that insulation is sold by.
const double kSquareFootHourFahrenheit = kSquareFoot * (1 / 1.8 * kHour);

}  // namespace vardelo
