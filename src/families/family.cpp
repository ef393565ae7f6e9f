/*
 * Lists a quantity in the first band whose bound its size exceeds, then in SI units. A quantity
 * equal to a bound falls to the band below, and 0 passes no bound of 0, leaving only the family's
 * SI rows.
 */
#include "families/family.h"

#include <cmath>

namespace vardelo {
namespace {

double Scaled(double value, Scale scale) { return value * scale.multiplier / scale.divisor; }

bool ListSiRows(std::span<const FamilyRow> rows, double siValue, ResultList& out) {
  return std::ranges::all_of(rows, [&](const FamilyRow& row) {
    return out.Decimal(Scaled(siValue, row.scale), row.label);
  });
}

}  // namespace

void ListFamily(const Family& family, double value, double factor, ResultList& out, bool showAll) {
  const double quantity = value * factor;
  if (!std::isfinite(quantity)) return;
  const double siValue = quantity * family.baseUnitInSi;

  for (const MagnitudeBand& band : family.bands) {
    if (!showAll && std::abs(quantity) <= band.above) continue;
    for (const FamilyRow& row : band.rows) {
      if (!out.Fraction(Scaled(value, row.scale) * factor, row.label)) return;
    }
    if (!ListSiRows(band.siRows, siValue, out)) return;
    if (!showAll) break;
  }
  // The SI rows must stay left of the &&, or kShowAll would skip them.
  if (ListSiRows(family.siRows, siValue, out) && !showAll) out.Separator();
}

}  // namespace vardelo
