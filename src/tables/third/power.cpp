/*
 * Converts typed power values and lists them in other units. Each table in the blocks brings a
 * typed spelling to one working unit, and the list function paired with it takes that number and
 * writes the lines to the ResultList. Plain and foot-pound spellings are worked in watts. Btu and
 * calorie spellings stay in Btu or calories per second, because the joules behind them depend on
 * the heat definition, and horsepower stays as typed. Conversions involving pound-force or
 * kilogram-force read local gravity from State, so input and listing must use the same State.
 */
#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// Power, in watts.
constexpr Unit kPowerUnits[] = {
    {{u"w", u"watt", u"joule/s", u"j/s", u"n*m/s", u"kg*m2/s3"}, AsTyped},
    {{u"fw", u"pw", u"nw", u"muw", u"mw", u"kw", u"gw", u"tw", u"ew"}, PrefixStep},
    {{u"erg/s", u"dyn*cm/s"}, Times<kErg>},
    {{u"ev/s"}, Times<kElectronVolt>},
    {{u"kgf*m/s"}, AtLocalGravity<KilogramForce>},
};

// Leaves out the watt itself, since both callers print that line first in their own wording. 1500
// W gives 1.5 kW, 0.0015 MW and 1500000 mW.
void ListWattMultiples(double watts, ResultList& out) {
  out.Decimal(watts / 1e12, u"   TW");
  out.Decimal(watts / 1e9, u"   GW");
  out.Decimal(watts / 1e6, u"   MW");
  out.Decimal(watts / 1000, u"   kW");
  out.Decimal(watts / 0.001, u"   mW");
}

// Every row divides by the size of its unit in watts, the inverse of the factor in the input
// table. Change a factor in both places, or a typed value no longer comes back as itself.
void ListWatts(double watts, const State& state, ResultList& out) {
  out.Decimal(watts, u"   W   [watt, N*m/s, kg*m2/s3, joule/s, J/s]");
  ListWattMultiples(watts, out);
  out.Decimal(watts / 1e-6, u"   muW   [µW]");
  out.Decimal(watts / 1e-9, u"   nW");
  out.Decimal(watts / kErg, u"   erg/s   [dyne*cm/s, dyn*cm/s]");
  out.Decimal(watts / kElectronVolt, u"   eV/s");
  // One kgf*m/s is as many watts as local gravity in m/s2, so 9.80665 W at standard gravity.
  out.Decimal(watts / state.gLocalGravity, u"   kgf*m/s");
  out.Decimal(watts / kThermochemicalCalorie, u"   cal/s   (thermochemical)");
  out.Decimal(watts / kThermochemicalKilocalorie, u"   kcal/s   (thermochemical)");
  out.Decimal(watts / kThermochemicalBtu, u"   Btu/s  (thermochemical)");
  out.Decimal(watts / MetricHorsepower(state), u"   hp  [horsepower, CV, PS]  (metric)");
}

void ListMilliwatts(double watts, const State&, ResultList& out) {
  out.Decimal(watts, u"   W");
  out.Decimal(watts / 0.001, u"   mW");
}

// The table holds "mw" in lower case only, which cannot tell milli from mega. Both lists therefore
// go to the rule, and they share one signature so that either can be called.
void ListPower(double watts, const State& state, ResultList& out) {
  LowerCaseMegaRule({u"mw"}, ListWatts, ListMilliwatts, watts, state, out);
}

// The literal 1.0 keeps the division in floating point even when the template argument is an
// integer, as in FootPoundsPer<1>. At standard gravity 550 ft*lbf/s comes to about 745.7 W.
template <auto seconds>
double FootPoundsPer(double value, const State& state) {
  return 1.0 / seconds * (FootPoundForce(state) * value);
}

// Power typed in foot-pounds-force, in watts.
constexpr Unit kFootPoundPowerUnits[] = {
    {{u"ft*lbf/s", u"lbf*ft/s"}, FootPoundsPer<1>},
    {{u"ft*lbf/min", u"lbf*ft/min"}, FootPoundsPer<kMinute>},
    {{u"ft*lbf/h", u"lbf*ft/h"}, FootPoundsPer<kHour>},
};

// The calorie rows are tied to the thermochemical calorie. Per-hour heat rows multiply by kHour,
// while the lbf*ft rows divide the unit itself by the time, which amounts to the same.
void ListFootPoundPower(double watts, const State& state, ResultList& out) {
  const double footPound = FootPoundForce(state);
  out.Decimal(watts, u"   W");
  ListWattMultiples(watts, out);
  out.Decimal(watts / kThermochemicalCalorie, u"   cal/s  (thermochemical)");
  out.Decimal(watts / kThermochemicalCalorie * kHour, u"   cal/h  (thermochemical)");
  out.Decimal(watts / kThermochemicalKilocalorie, u"   kcal/s  (thermochemical)");
  out.Decimal(watts / kThermochemicalKilocalorie * kHour, u"   kcal/h  (thermochemical)");
  out.Decimal(watts / kElectronVolt, u"   eV/s");
  out.Decimal(watts / state.gLocalGravity, u"   kgf*m/s");
  out.Fraction(watts / footPound, u"   lbf*ft/s");
  out.Fraction(watts / (footPound / kMinute), u"   lbf*ft/min");
  out.Fraction(watts / (footPound / kHour), u"   lbf*ft/h");
}

// More calories pass in a longer time, hence the multiplication: 4.184 W is 1 cal/s, 60 cal/min
// and 3600 cal/h with the thermochemical calorie.
void ListCalorieRates(double watts, const HeatUnits& heat, ResultList& out) {
  out.Decimal(watts / heat.calorie, u"   cal/s  ", heat.name);
  out.Decimal(watts / heat.calorie * kMinute, u"   cal/min  ", heat.name);
  out.Decimal(watts / heat.calorie * kHour, u"   cal/h  ", heat.name);
}

// Power, in Btu per second.
constexpr Unit kBtuPowerUnits[] = {
    {{u"btu/s"}, AsTyped},
    {{u"btu/min"}, Times<1 / kMinute>},
    {{u"btu/h"}, Times<1 / kHour>},
};

void ListBtuPower(double btuPerSecond, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    // Watts exist only inside the lambda, because the same Btu count means a different power under
    // another definition.
    const double watts = btuPerSecond * heat.btu;
    out.Fraction(watts / heat.btu, u"   Btu/s  ", heat.name);
    out.Fraction(watts / heat.btu * kMinute, u"   Btu/min  ", heat.name);
    out.Fraction(watts / heat.btu * kHour, u"   Btu/h  ", heat.name);
    out.Decimal(watts, u"   W   [watt, J/s]");
    out.Decimal(watts / 1000, u"   kW");
    // Calorie rows stay thermochemical whichever Btu is in use, unlike those in ListCaloriePower,
    // which follow the definition passed in.
    ListCalorieRates(watts, kThermochemical, out);
    out.Decimal(watts / 1000 / kThermochemicalCalorie, u"   kcal/s  (thermochemical)");
    out.Decimal(watts / 1000 / kThermochemicalCalorie * kHour, u"   kcal/h  (thermochemical)");
  });
}

// Power, in calories per second.
constexpr Unit kCaloriePowerUnits[] = {
    {{u"cal/s"}, CalorieStep},
    {{u"cal/min"},
     [](double v, const State& state) { return CalorieStep(1 / kMinute * v, state); }},
    {{u"cal/h"}, [](double v, const State& state) { return CalorieStep(1 / kHour * v, state); }},
    {{u"kcal/s"}, Times<1000>},
    {{u"kcal/min"}, [](double v, const State&) { return 1 / kMinute * v * 1000; }},
    {{u"kcal/h"}, [](double v, const State&) { return 1 / kHour * v * 1000; }},
};

// Takes calories per second, so 1000 cal/s becomes 4184 W under the thermochemical definition.
void ListCaloriePower(double caloriesPerSecond, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    const double watts = caloriesPerSecond * heat.calorie;
    const TextView shortName = heat == kThermochemical ? heat.name : u"(Int. table)";
    ListCalorieRates(watts, heat, out);
    out.Decimal(watts / heat.calorie / 1000, u"   Cal/s  [kcal/s]  ", shortName);
    out.Decimal(watts, u"   W");
    out.Decimal(watts / 1000, u"   kW");
    out.Decimal(watts / heat.btu, u"   Btu/s  ", heat.name);
  });
}

// A horsepower may be any of five, so the value stays as typed and is listed in each reading.
constexpr Unit kHorsepowerUnits[] = {
    {{u"horsepower", u"hp", u"cv"}, AsTyped},
};

// The three that do not depend on gravity.
struct FixedHorsepower {
  TextView label;
  double watts;
  double kilowatts;
};

// Kilowatts are written out rather than computed, so an edit must keep each pair a factor of 1000
// apart.
constexpr FixedHorsepower kFixedHorsepowers[] = {
    {u"   hp  [horsepower]  (electric)", 746, 0.746},
    {u"   hp  [horsepower]  (boiler)", 9809.5, 9.8095},
    {u"   hp  [horsepower]  (water)", 746.043, 0.746043},
};

void ListHorsepower(double horsepower, const State& state, ResultList& out) {
  out.Decimal(horsepower, u"   hp  [horsepower]  (mechanical, = 550 ft*lbf/s)");
  out.Decimal(horsepower * Horsepower(state), u"   W  [watt]");
  // 550 ft*lbf/s divided by 1000 gives the 0.55, so this row is in kilowatts without a further
  // step.
  out.Decimal(0.55 * kFoot * gPoundInKilograms * state.gLocalGravity * horsepower, u"   kW");
  out.Separator();
  ListMetricHorsepower(horsepower, state, out);
  for (const auto& [label, watts, kilowatts] : kFixedHorsepowers) {
    // Placed before each entry, the separator also parts the first one from the metric group and
    // leaves none at the end.
    out.Separator();
    out.Decimal(horsepower, label);
    out.Decimal(horsepower * watts, u"   W  [watt]");
    out.Decimal(horsepower * kilowatts, u"   kW");
  }
}

}  // namespace

// Each table must stay with its own list function, since the number passed between them carries no
// unit.
std::vector<UnitBlock> PowerBlocks() {
  return {
      {kPowerUnits, ListPower},           {kFootPoundPowerUnits, ListFootPoundPower},
      {kBtuPowerUnits, ListBtuPower},     {kCaloriePowerUnits, ListCaloriePower},
      {kHorsepowerUnits, ListHorsepower},
  };
}

}  // namespace vardelo
