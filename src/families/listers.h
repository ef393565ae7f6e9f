#pragma once

#include "state/result_list.h"

// A family lister lists `value` * `factor`, a quantity in its base unit, in those traditional
// units of the family that suit its size, then in SI units, then a separator. With kShowAll it
// lists every unit and no separator. A row that overflows ends the listing.

namespace vardelo {

inline constexpr bool kShowAll = true;

using FamilyLister = void (*)(double value, double factor, ResultList& out, bool showAll);

// Base units: the cubic foot, then each system's own gallon.
void ListCubicVolumes(double value, double factor, ResultList& out, bool showAll = false);
void ListUsLiquidVolumes(double value, double factor, ResultList& out, bool showAll = false);
void ListUsDryVolumes(double value, double factor, ResultList& out, bool showAll = false);
void ListImperialVolumes(double value, double factor, ResultList& out, bool showAll = false);

// Base units: the foot, the sea mile of 1852 m, the sea mile of 6080 ft.
void ListImperialLengths(double value, double factor, ResultList& out, bool showAll = false);
void ListNauticalArcInternational(double value, double factor, ResultList& out,
                                  bool showAll = false);
void ListNauticalArcAdmiralty(double value, double factor, ResultList& out, bool showAll = false);

// Base units: the troy pound, the pound, the kilogram.
void ListTroyMasses(double value, double factor, ResultList& out, bool showAll = false);
void ListAvoirdupoisMasses(double value, double factor, ResultList& out, bool showAll = false);
void ListMetricMasses(double value, double factor, ResultList& out, bool showAll = false);

}  // namespace vardelo
