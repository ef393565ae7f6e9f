/*
 * Turns thermal conductivities and R values per inch into lists of the same quantity in other
 * units. Each block pairs a table, which brings the typed number to one working quantity, with a
 * function that lists from that quantity. The first two blocks work in W/m/K and share
 * ListConductivity and ListResistivity. The third keeps the number in Btu*ft/ft2/s/°F, because its
 * value in W/m/K depends on which Btu is meant, and that is settled only while listing.
 */
#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// One cal/cm/s/°C, one kcal/cm/s/°C and one Btu*ft/ft2/s/°F, in W/m/K.
constexpr double kCalorieConductivity = kThermochemicalCalorie / 0.01;
constexpr double kKilocalorieConductivity = kThermochemicalKilocalorie / 0.01;
// Btu*ft/ft2 leaves Btu per foot, hence the division by the foot. A step of 1 °F is 1/1.8 K, so
// "per °F" becomes "per K" by multiplying by 1.8. With a Btu of about 1054 J this gives roughly
// 6200 W/m/K.
double BtuConductivity(const HeatUnits& heat) { return heat.btu / kFoot * 1.8; }

// One °F*h*ft2/Btu/in, in K*m/W.
double RValuePerInch(const HeatUnits& heat) {
  // The Btu stands in the denominator of an R value, so a larger Btu gives a smaller resistivity.
  // One unit is about 6.94 K*m/W, which is a conductivity of about 0.144 W/m/K.
  return kSquareFootHourFahrenheit / gInchInMetres / heat.btu;
}

// Thermal conductivity, in watts per metre and kelvin. A thermal resistivity is its inverse.
constexpr Unit kThermalConductivityUnits[] = {
    {{u"w/m/k", u"w/m*k", u"wmk", u"n/s/k", u"kg*m/s3/k"}, AsTyped},
    {{u"kw/m/k", u"kw/m*k"}, Times<1000>},
    {{u"w/cm/k", u"w/cm*k", u"wcmk"}, Times<1 / 0.01>},
    {{u"cal/cm/s/°c", u"cal/cm/s/c", u"cal/cm*s*°c", u"cal/cm*s*c", u"cal/s/cm/°c", u"cal/s/cm/c",
      u"cal/s*cm*°c", u"cal/s*cm*c"},
     Times<kCalorieConductivity>},
    {{u"cal/cm/h/°c"}, [](double v, const State&) { return kCalorieConductivity * v / kHour; }},
    {{u"kcal/cm/s/°c"}, Times<kKilocalorieConductivity>},
    {{u"kcal/cm/h/°c"},
     [](double v, const State&) { return kKilocalorieConductivity * v / kHour; }},
    {{u"k*m/w", u"m*k/w"}, OneOver},
};

// The divisors mirror the factors of the unit table, so a typed unit that is listed comes back
// with its own number: 5 W/cm/K is held as 500 and divided by 100 again. The blank lines at the
// end set off the resistivities that both callers add next.
void ListConductivity(double conductivity, ResultList& out) {
  out.Decimal(conductivity, u"   W/m/K   [N/s/K, kg*m/s3/K]");
  out.Decimal(conductivity / 1000, u"   kW/m/K");
  out.Decimal(conductivity / (1 / 0.01), u"   W/cm/K");
  out.Decimal(conductivity / kCalorieConductivity, u"   cal/cm/s/°C   (thermochemical)");
  out.Decimal(conductivity / BtuConductivity(kThermochemical),
              u"   Btu*ft/ft2/s/°F  (thermochemical)");
  out.Blank();
  out.Blank();
  out.Blank();
}

void ListResistivity(double conductivity, const HeatUnits& heat, ResultList& out) {
  const double resistivity = 1 / conductivity;
  // Only this line depends on the choice of Btu. For one conductivity, the K*m/W line below reads
  // the same with either set of heat units.
  out.Decimal(resistivity / RValuePerInch(heat), u"   °F*h*ft2/Btu/in  ", heat.name);
  out.Decimal(resistivity, u"   K*m/W");
}

void ListThermalConductivity(double conductivity, const State&, ResultList& out) {
  ListConductivity(conductivity, out);
  ListResistivity(conductivity, kThermochemical, out);
  out.Separator();
  ListResistivity(conductivity, kInternationalTable, out);
}

// An R value per inch, as the conductivity in W/m/K that it has with the thermochemical Btu.
constexpr Unit kRValuePerInchUnits[] = {
    {{u"°f*h*ft2/btu/in", u"f*h*ft2/btu/in", u"°f*ft2*h/btu/in", u"f*ft2*h/btu/in",
      u"°f*ft2*h/btu*in", u"f*ft2*h/btu*in"},
     [](double v, const State&) { return 1 / (RValuePerInch(kThermochemical) * v); }},
};

// Here the typed R value is what must stay fixed, not the conductivity.
void ListRValuePerInch(double conductivity, const State&, ResultList& out) {
  ListConductivity(conductivity, out);
  ListResistivity(conductivity, kThermochemical, out);
  out.Separator();
  // The conductivity was worked out with the thermochemical Btu, so it is rescaled by the ratio of
  // the two Btus before the second list. An input of 4 then shows as 4 °F*h*ft2/Btu/in in both
  // lists, while K*m/W differs slightly. Without the rescaling the R value itself would shift.
  ListResistivity(conductivity / kThermochemicalBtu * kInternationalBtu, kInternationalTable, out);
}

// Thermal conductivity, in Btu*ft per second, square foot and degree Fahrenheit.
constexpr Unit kBtuConductivityUnits[] = {
    {{u"btu*ft/ft2/s/f", u"btu*ft/ft2/s/°f", u"btu*ft/ft2*s*f", u"btu*ft/s/ft2/f",
      u"btu*ft/s/ft2/°f", u"btu*ft/s*ft2*f"},
     AsTyped},
    {{u"btu*ft/ft2/h/f", u"btu*ft/ft2/h/°f", u"btu*ft/ft2*h*f", u"btu*ft/h/ft2/f",
      u"btu*ft/h/ft2/°f", u"btu*ft/h*ft2*f"},
     Times<1 / kHour>},
    {{u"btu*in/ft2/s/f", u"btu*in/ft2/s/°f", u"btu*in/ft2*s*f", u"btu*in/s/ft2/f",
      u"btu*in/s/ft2/°f", u"btu*in/s*ft2*f"},
     Times<1.0 / 12>},
    {{u"btu*in/ft2/h/f", u"btu*in/ft2/h/°f", u"btu*in/ft2*h*f", u"btu*in/h/ft2/f",
      u"btu*in/h/ft2/°f", u"btu*in/h*ft2*f"},
     [](double v, const State&) { return 1.0 / 12 * (1 / kHour * v); }},
};

void ListBtuConductivity(double btuFeetPerSecond, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    // The conductivity is worked out anew for the heat units handed in, so the Btu lines keep the
    // typed number and the W/m/K and calorie lines change with the Btu.
    const double conductivity = BtuConductivity(heat) * btuFeetPerSecond;
    const double btuFeet = conductivity / BtuConductivity(heat);
    const double calories = conductivity / kCalorieConductivity;
    const double kilocalories = conductivity / 1000 / kCalorieConductivity;
    out.Decimal(btuFeet, u"   Btu*ft/ft2/s/°F  ", heat.name);
    out.Decimal(btuFeet * kHour, u"   Btu*ft/ft2/h/°F  ", heat.name);
    // An inch is a twelfth of a foot, so the number grows by 12: 1 Btu*ft/ft2/s/°F is 12
    // Btu*in/ft2/s/°F, and 43200 of them per hour.
    out.Decimal(btuFeet * 12, u"   Btu*in/ft2/s/°F  ", heat.name);
    // The order of the two factors can show in the last digit.
    out.Decimal(heat == kThermochemical ? btuFeet * 12 * kHour : btuFeet * kHour * 12,
                u"   Btu*in/ft2/h/°F  ", heat.name);
    out.Decimal(conductivity, u"   W/m/K   [watt/m/K, J/m/s/K]");
    out.Decimal(conductivity / 1000, u"   kW/m/K");
    out.Decimal(calories, u"   cal/cm/s/°C  (thermochemical)");
    out.Decimal(calories * kHour, u"   cal/cm/h/°C  (thermochemical)");
    out.Decimal(kilocalories, u"   kcal/cm/s/°C  (thermochemical)");
    out.Decimal(kilocalories * kHour, u"   kcal/cm/h/°C  (thermochemical)");
  });
}

}  // namespace

// Each table must stay beside the function that expects its working quantity. ListBtuConductivity
// would read a number in W/m/K as Btu*ft/ft2/s/°F.
std::vector<UnitBlock> ThermalConductivityBlocks() {
  return {
      {kThermalConductivityUnits, ListThermalConductivity},
      {kRValuePerInchUnits, ListRValuePerInch},
      {kBtuConductivityUnits, ListBtuConductivity},
  };
}

}  // namespace vardelo
