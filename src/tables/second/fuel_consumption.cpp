/*
 * Converts fuel consumption given as volume per distance or as distance per volume, and lists it
 * with the imperial and then the US gallon. Both tables reduce the typed value to cubic metres per
 * metre, with a reciprocal where the distance stands on top. A metric value is the same for both
 * lists, while a typed gallon is read once as each kind.
 */
#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

constexpr double kImperialGallon = 0.00454609;
constexpr double kLitrePerKilometre = 0.001 / 1000;
constexpr double kLitrePer100Kilometres = 0.001 / 100000;

void ListWithGallon(double consumption, double gallon, TextView country, ResultList& out) {
  const double gallonPerMile = gallon / kMile;
  out.Decimal(consumption / gallonPerMile, u"   gal/mi   (gallon(", country, u")/mile  (Int.))");
  // Distance per volume is the reciprocal of consumption, so the unit's size multiplies here where
  // it divides in the row above.
  out.Decimal(1 / consumption * gallonPerMile, u"   mi/gal   (mile(Int.)/gallon(", country, u"))");
  out.Decimal(consumption, u"   m3/m");
  out.Decimal(consumption / kLitrePerKilometre, u"   l/km   [litre/km]");
  out.Decimal(consumption / kLitrePer100Kilometres, u"   l/100km");
  // For 5 l/100km consumption is 5e-8 m3/m, and 1 / 5e-8 * 1e-6 gives 20 km/l.
  out.Decimal(1 / consumption * kLitrePerKilometre, u"   km/l");
}

void ListWithBothGallons(double imperialReading, double usReading, ResultList& out) {
  ListWithGallon(imperialReading, kImperialGallon, u"CAN/GB", out);
  out.Separator();
  ListWithGallon(usReading, kRoundedUsGallon, u"US", out);
}

// Fuel consumption, in cubic metres per metre. The parser makes "cl/km" of "l/100km".
constexpr Unit kMetricConsumptionUnits[] = {
    {{u"m3/m"}, AsTyped},
    {{u"l/km", u"litre/km", u"litres/km", u"liter/km"}, Times<kLitrePerKilometre>},
    {{u"cl/km", u"cl/*km"}, Times<kLitrePer100Kilometres>},
    {{u"km/l", u"km/liter", u"km/litre"},
     [](double v, const State&) { return 1 / (v / 0.001 * 1000); }},
};

void ListMetricConsumption(double consumption, const State&, ResultList& out) {
  ListWithBothGallons(consumption, consumption, out);
}

// The same, with a typed gallon taken as imperial. The listing reads it again as a US gallon.
constexpr Unit kGallonConsumptionUnits[] = {
    {{u"gal/mi", u"gal/mile", u"gallon/mile", u"gallons/mile"},
     [](double v, const State&) { return v * kImperialGallon / kMile; }},
    {{u"miles/gallon", u"mile/gallon", u"miles/gal", u"mile/gal", u"mi/gal"},
     [](double v, const State&) { return 1 / (v / kImperialGallon * kMile); }},
};

// The value arrives with the imperial gallon in it, and the ratio swaps that for the US one. This
// holds for both directions: 30 mi/gal arrives as one imperial gallon per 30 miles and becomes one
// US gallon per 30 miles, so both lists show 30 mi/gal.
void ListGallonConsumption(double consumption, const State&, ResultList& out) {
  ListWithBothGallons(consumption, consumption * kRoundedUsGallon / kImperialGallon, out);
}

}  // namespace

std::vector<UnitBlock> FuelConsumptionBlocks() {
  return {
      {kMetricConsumptionUnits, ListMetricConsumption},
      {kGallonConsumptionUnits, ListGallonConsumption},
  };
}

}  // namespace vardelo
