/*
 * Converts fuel consumption per work done, by mass or by volume, and lists it in metric and
 * horsepower-hour units. Each of the two blocks brings the typed number to an SI base, kilograms
 * or cubic metres per joule, and its lister prints from there. The horsepower depends on the
 * state, so the table and the lister call the same function for its size. Each listing ends with
 * the reciprocal, the energy drawn from a unit of fuel.
 */
#include "numeric/measures.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

double PoundPerHorsepowerHour(const State& state) {
  // Dividing by the watts of a horsepower and by the seconds of an hour gives kilograms per joule,
  // about 1.69e-7 at standard gravity. Both spellings in the table mean this, with the hour below
  // the line.
  return gPoundInKilograms / Horsepower(state) / kHour;
}

// Fuel mass per work done, in kilograms per joule.
constexpr Unit kMassPerEnergyUnits[] = {
    {{u"kg/j", u"kg/joule", u"s2/m2"}, AsTyped},
    {{u"mg/j"}, Times<1e-6>},
    {{u"lb/hp/h", u"lb/hp*h"}, AtLocalGravity<PoundPerHorsepowerHour>},
};

void ListMassPerEnergy(double consumption, const State& state, ResultList& out) {
  out.Decimal(consumption, u"   kg/J   [kg/joule, s2/m2]");
  out.Decimal(consumption / 1e-6, u"   mg/J");
  out.Decimal(consumption / PoundPerHorsepowerHour(state),
              u"   lb/hp/h   [lb/(hp*h)]   (mech. hp)");
  out.Separator();
  // A consumption of 50 mg/J is 5e-5 kg/J, and its reciprocal is 20000 J/kg.
  out.Decimal(1 / consumption, u"   J/kg   [joule/kg, m2/s2]");
}

// One US gallon per horsepower-hour is about 1.41e-9 m3/J, which the lister shows as 1.41 mm3/J.
double GallonPerHorsepowerHour(const State& state) { return kUsGallon / Horsepower(state) / kHour; }

// Fuel volume per work done, in cubic metres per joule.
constexpr Unit kVolumePerEnergyUnits[] = {
    {{u"m3/j", u"m3/joule", u"m*s2/kg"}, AsTyped},
    {{u"mm3/j", u"microl/j", u"mul/j"}, Times<1e-9>},
    {{u"gal/hp/h", u"gal/hp*h", u"gallon/hp/h", u"gallon/hp*h", u"gallons/hp/h", u"gallons/hp*h"},
     AtLocalGravity<GallonPerHorsepowerHour>},
};

void ListVolumePerEnergy(double consumption, const State& state, ResultList& out) {
  out.Decimal(consumption, u"   m3/J   [m3/joule, m*s2/kg]");
  out.Decimal(consumption / 1e-9, u"   mm3/J   [µl/J, mul/J, microL/J]");
  out.Decimal(consumption / GallonPerHorsepowerHour(state),
              u"   gal/hp/h   [gal/(hp*h)]   (US liquid / mech. hp)");
  out.Separator();
  // Here the reciprocal is energy per volume of fuel, not per mass.
  out.Decimal(1 / consumption, u"   J/m3   [joule/m3]");
}

}  // namespace

std::vector<UnitBlock> SpecificConsumptionBlocks() {
  return {{kMassPerEnergyUnits, ListMassPerEnergy}, {kVolumePerEnergyUnits, ListVolumePerEnergy}};
}

}  // namespace vardelo
