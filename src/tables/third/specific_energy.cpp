/*
 * Converts energy per mass. Joule, watt-hour, electronvolt, erg and foot-pound spellings are
 * worked in joules per kilogram. Btu per pound and calories per gram keep their own unit until the
 * list function has a heat definition to turn them into joules. Those two therefore do the
 * conversion inside the lambda given to HeatUnitTablePair, while the first block converts in its
 * table.
 */
#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/common/readings.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// Specific energy, in joules per kilogram.
constexpr Unit kSpecificEnergyUnits[] = {
    {{u"j/kg", u"joule/kg", u"m2/s2", u"watt*s/kg", u"w*s/kg"}, AsTyped},
    {{u"aj/kg", u"kj/kg", u"mj/kg", u"gj/kg"}, PrefixStep},
    {{u"j/g"}, Times<1 / 0.001>},
    {{u"w*h/kg"}, Times<kHour>},
    {{u"kwh/kg", u"kw*h/kg"}, Times<kKilowattHour>},
    {{u"ev/kg"}, Times<kElectronVolt>},
    {{u"erg/g"}, Times<kErg / 0.001>},
    {{u"lbf*ft/lb", u"ft*lbf/lb"},
     [](double v, const State& state) { return kFoot * state.gLocalGravity * v; }},
    {{u"lbf*in/lb", u"in*lbf/lb"},
     [](double v, const State& state) { return gInchInMetres * state.gLocalGravity * v; }},
};

// The pound cancels between force and mass, which leaves length times local gravity. At standard
// gravity one lbf*ft/lb is about 2.989 J/kg, and the inch row shows twelve times the foot row.
void ListPoundForceEnergyPerPound(double joulesPerKg, const State& state, ResultList& out) {
  out.Fraction(joulesPerKg / (kFoot * state.gLocalGravity), u"   lbf*ft/lb");
  out.Fraction(joulesPerKg / (gInchInMetres * state.gLocalGravity), u"   lbf*in/lb");
}

void ListJoulesPerKilogram(double joulesPerKg, const State& state, ResultList& out) {
  out.Decimal(joulesPerKg, u"   J/kg   [joule/kg, m2/s2, watt*s/kg, W*s/kg]");
  out.Decimal(joulesPerKg / 1e6, u"   MJ/kg");
  out.Decimal(joulesPerKg / 1000, u"   J/g   [kJ/kg]");
  out.Decimal(joulesPerKg / 0.001, u"   mJ/kg");
  out.Decimal(joulesPerKg / kKilowattHour, u"   kW*h/kg   [kWh/kg]");
  out.Decimal(joulesPerKg / kHour, u"   W*h/kg");
  // Dividing by 0.001 turns a unit per gram into one per kilogram, so 1 cal/g is 4184 J/kg.
  out.Decimal(joulesPerKg / (kThermochemicalCalorie / 0.001), u"   cal/g   (thermochemical)");
  out.Decimal(joulesPerKg / (kThermochemicalKilocalorie / 0.001), u"   kcal/g   (thermochemical)");
  out.Decimal(joulesPerKg / (kErg / 0.001), u"   erg/g");
  out.Decimal(joulesPerKg / kElectronVolt, u"   eV/kg");
  out.Decimal(joulesPerKg / 1e-18, u"   aJ/kg");
  ListPoundForceEnergyPerPound(joulesPerKg, state, out);
}

void ListMillijoulesPerKilogram(double joulesPerKg, const State& state, ResultList& out) {
  out.Decimal(joulesPerKg, u"   J/kg");
  out.Decimal(joulesPerKg / 0.001, u"   mJ/kg");
  out.Decimal(joulesPerKg / (0.001 * kHour), u"   mW*h/kg");
  ListPoundForceEnergyPerPound(joulesPerKg, state, out);
}

// The final kg/J line inverts the value the rule returns, so that it follows the reading chosen
// there rather than the number passed in.
void ListSpecificEnergy(double joulesPerKg, const State& state, ResultList& out) {
  const double lastReading = LowerCaseMegaRule({u"mj", u"mw"}, ListJoulesPerKilogram,
                                               ListMillijoulesPerKilogram, joulesPerKg, state, out);
  out.Separator();
  out.Decimal(1 / lastReading, u"   kg/J");
}

// Specific energy, in Btu per pound.
constexpr Unit kBtuPerPoundUnits[] = {
    {{u"btu/lb"}, AsTyped},
};

void ListBtuPerPound(double btuPerPound, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    // The size of one Btu/lb in J/kg, about 2326 with the International Table Btu. Multiplying and
    // then dividing by it brings the typed value back in the first row.
    const double btuUnit = heat.btu / gPoundInKilograms;
    const double joulesPerKg = btuUnit * btuPerPound;
    out.Fraction(joulesPerKg / btuUnit, u"   Btu/lb  ", heat.name);
    out.Decimal(joulesPerKg, u"   J/kg   [joule/kg, m2/s2]");
    out.Decimal(joulesPerKg / kKilowattHour, u"   kW*h/kg  [kWh/kg]");
    out.Fraction(joulesPerKg / (kThermochemicalCalorie / 0.001), u"   cal/g  (thermochemical)");
  });
}

// Specific energy, in calories per gram.
constexpr Unit kCaloriePerGramUnits[] = {
    {{u"cal/g"}, CalorieStep},
    {{u"kcal/g"}, Times<1000>},
};

void ListCaloriesPerGram(double caloriesPerGram, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    // Calories per gram become joules per kilogram, hence the 1000. The kcal/g row needs that
    // factor a second time.
    const double calorieUnit = 1000 * heat.calorie;
    const double joulesPerKg = caloriesPerGram * calorieUnit;
    out.Fraction(joulesPerKg / calorieUnit, u"   cal/g  ", heat.name);
    out.Decimal(joulesPerKg / (1000 * calorieUnit), u"   Cal/g  [kcal/g]  ", heat.name);
    out.Decimal(joulesPerKg, u"   J/kg");
    out.Decimal(joulesPerKg / kKilowattHour, u"   kW*h/kg  [kWh/kg]");
    // Calorie and Btu come from the same definition here, which keeps 1 cal/g at about 1.8 Btu/lb
    // under either one.
    out.Fraction(joulesPerKg / (heat.btu / gPoundInKilograms), u"   Btu/lb  ", heat.name);
  });
}

}  // namespace

std::vector<UnitBlock> SpecificEnergyBlocks() {
  return {
      {kSpecificEnergyUnits, ListSpecificEnergy},
      {kBtuPerPoundUnits, ListBtuPerPound},
      {kCaloriePerGramUnits, ListCaloriesPerGram},
  };
}

}  // namespace vardelo
