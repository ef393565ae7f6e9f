#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// One Btu/lb/°F in J/kg/K. By definition it is a calorie per gram and kelvin, which the rounded
// thermochemical Btu would miss in the last digit.
double BtuPerPoundFahrenheit(const HeatUnits& heat) {
  return heat == kThermochemical ? kThermochemicalKilocalorie : heat.btu / gPoundInKilograms * 1.8;
}

void ListSpecificHeatGroup(double joulesPerKgKelvin, const HeatUnits& heat, ResultList& out) {
  out.Decimal(joulesPerKgKelvin / BtuPerPoundFahrenheit(heat), u"   Btu/lb/°F  ", heat.name);
  out.Decimal(joulesPerKgKelvin, u"   J/kg/K   [joule/kg/K, m2/s2/K]");
  out.Decimal(joulesPerKgKelvin / (1 / 0.001), u"   J/g/K   [joule/g/K]");
  out.Decimal(joulesPerKgKelvin / kKilowattHour, u"   kW*h/kg/K  [kWh/kg/K]");
  out.Decimal(joulesPerKgKelvin / (kThermochemicalCalorie / 0.001),
              u"   cal/g/°C  (thermochemical)");
}

// Specific heat capacity, in joules per kilogram and kelvin.
constexpr Unit kSpecificHeatUnits[] = {
    {{u"j/kg/k", u"j/kgk", u"j/kg*k", u"joule/kg/k", u"m2/s2/k"}, AsTyped},
    {{u"j/g/k", u"j/g*k", u"j/gk", u"joule/g/k"}, Times<1 / 0.001>},
    {{u"kw*h/kg/k", u"kwh/kg/k"}, Times<kKilowattHour>},
};

void ListSpecificHeat(double joulesPerKgKelvin, const State&, ResultList& out) {
  HeatUnitTablePair(
      out, [&](const HeatUnits& heat) { ListSpecificHeatGroup(joulesPerKgKelvin, heat, out); });
}

// Specific heat capacity, in Btu per pound and degree Fahrenheit.
constexpr Unit kBtuSpecificHeatUnits[] = {
    {{u"btu/lb/f", u"btu/lb*f", u"btu/lb/°f", u"btu/lb*°f"}, AsTyped},
};

void ListBtuSpecificHeat(double btuPerPoundDegree, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    ListSpecificHeatGroup(BtuPerPoundFahrenheit(heat) * btuPerPoundDegree, heat, out);
  });
}

// Specific heat capacity, in calories per gram and kelvin.
constexpr Unit kCalorieSpecificHeatUnits[] = {
    {{u"cal/g/k", u"cal/g/c", u"cal/g/°c"}, CalorieStep},
    {{u"kcal/g/k", u"kcal/g/c", u"kcal/g/°c"}, Times<1000>},
};

void ListCalorieSpecificHeat(double caloriesPerGramKelvin, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    const double calorieUnit = 1000 * heat.calorie;
    const double joulesPerKgKelvin = caloriesPerGramKelvin * calorieUnit;
    out.Decimal(joulesPerKgKelvin / calorieUnit, u"   cal/g/°C  ", heat.name);
    out.Decimal(joulesPerKgKelvin / (1000 * calorieUnit), u"   Cal/g/°C  [kcal/g/°C]  ", heat.name);
    out.Decimal(joulesPerKgKelvin, u"   J/kg/K");
    out.Decimal(joulesPerKgKelvin / kKilowattHour, u"   kW*h/kg/K  [kWh/kg/K]");
    out.Decimal(joulesPerKgKelvin / calorieUnit, u"   Btu/lb/°F  ", heat.name);
  });
}

}  // namespace

std::vector<UnitBlock> SpecificHeatBlocks() {
  return {
      {kSpecificHeatUnits, ListSpecificHeat},
      {kBtuSpecificHeatUnits, ListBtuSpecificHeat},
      {kCalorieSpecificHeatUnits, ListCalorieSpecificHeat},
  };
}

}  // namespace vardelo
