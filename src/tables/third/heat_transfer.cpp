/*
 * Converts heat transfer coefficients and their inverse, the insulance, and lists both. Most input
 * becomes a coefficient in W/m2/K, even when it was typed as an insulance. R values and Btu
 * coefficients need more care, since they depend on which Btu is meant: the first are converted
 * with the thermochemical Btu and corrected in the listing, the second stay in Btu until the
 * listing knows the heat units.
 */
#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// One clo as an insulance. A typed clo value is multiplied by this and then inverted to give a
// coefficient.
constexpr double kClo = 0.155;  // K*m2/W

// One cal/cm2/s/°C and one Btu/ft2/s/°F, in W/m2/K.
const double kCalorieCoefficient = kThermochemicalCalorie / kSquareCentimetre;
// A kelvin spans 1.8 Fahrenheit degrees, so a flow per °F is 1.8 times as large per kelvin. That
// is why the factor multiplies here.
double BtuCoefficient(const HeatUnits& heat) { return heat.btu / kSquareFoot * 1.8; }

// One °F*h*ft2/Btu, in K*m2/W.
double RValue(const HeatUnits& heat) { return kSquareFootHourFahrenheit / heat.btu; }

// The heat transfer coefficient, in watts per square metre and kelvin. An insulance is its inverse.
constexpr Unit kHeatTransferUnits[] = {
    {{u"w/m2/k", u"w/m2*k", u"n/m/s/k", u"kg/s3/k"}, AsTyped},
    {{u"kw/m2/k", u"kw/m2*k"}, Times<1000>},
    {{u"w/cm2/k", u"w/cm2*k"}, OverSquare<0.01>},
    {{u"cal/cm2/s/°c", u"cal/cm2/s/c", u"cal/cm2*s*°c", u"cal/cm2*s*c", u"cal/s/cm2/°c",
      u"cal/s/cm2/c", u"cal/s*cm2*°c", u"cal/s*cm2*c"},
     TimesComputed<kCalorieCoefficient>},
    {{u"k*m2/w", u"m2*k/w"}, OneOver},
    {{u"clo"}, [](double v, const State&) { return 1 / (v * kClo); }},
};

void ListCoefficient(double coefficient, ResultList& out) {
  out.Decimal(coefficient, u"   W/m2/K   [N/m/s/K, kg/s3/K]");
  out.Decimal(coefficient / 1000, u"   kW/m2/K");
  // One W/cm2/K is 10000 W/m2/K, so 500 W/m2/K is listed as 0.05.
  out.Decimal(coefficient / PerSquare(0.01), u"   W/cm2/K");
  out.Decimal(coefficient / kCalorieCoefficient, u"   cal/cm2/s/°C   (thermochemical)");
  out.Decimal(coefficient / BtuCoefficient(kThermochemical), u"   Btu/ft2/s/°F  (thermochemical)");
  out.Blank();
  out.Blank();
}

void ListInsulance(double coefficient, const HeatUnits& heat, ResultList& out) {
  // Insulance in K*m2/W, the inverse of the coefficient: 4 W/m2/K gives 0.25 K*m2/W, or about 1.61
  // clo.
  const double insulance = 1 / coefficient;
  out.Separator();
  // The R value depends on the Btu, so `heat` sets both the divisor and the name in the label. The
  // two lines below do not use it.
  out.Decimal(insulance / RValue(heat), u"   °F*h*ft2/Btu  ", heat.name);
  out.Decimal(insulance, u"   K*m2/W");
  out.Decimal(insulance / kClo, u"   clo");
}

void ListHeatTransfer(double coefficient, const State&, ResultList& out) {
  ListCoefficient(coefficient, out);
  ListInsulance(coefficient, kThermochemical, out);
  // The coefficient is the same in both calls, so just the R value line differs between the two
  // parts.
  ListInsulance(coefficient, kInternationalTable, out);
}

// An R value, as the coefficient in W/m2/K that it has with the thermochemical Btu.
constexpr Unit kRValueUnits[] = {
    {{u"°f*h*ft2/btu", u"f*h*ft2/btu", u"°f*ft2*h/btu", u"f*ft2*h/btu"},
     [](double v, const State&) { return 1 / (RValue(kThermochemical) * v); }},
};

void ListRValue(double coefficient, const State&, ResultList& out) {
  ListCoefficient(coefficient, out);
  ListInsulance(coefficient, kThermochemical, out);
  // The coefficient was made with the thermochemical Btu. Scaling it by the ratio of the two Btu
  // sizes gives the one that the same typed R value has with the international Btu. A typed 2 thus
  // comes back as 2 in both parts, while K*m2/W and clo differ slightly. Passing the coefficient
  // unscaled would change the R value instead.
  ListInsulance(coefficient / kThermochemicalBtu * kInternationalBtu, kInternationalTable, out);
}

// The heat transfer coefficient, in Btu per second, square foot and degree Fahrenheit.
constexpr Unit kBtuHeatTransferUnits[] = {
    {{u"btu/ft2/s/f", u"btu/ft2/s/°f", u"btu/ft2*s*f", u"btu/s/ft2/f", u"btu/s/ft2/°f",
      u"btu/s*ft2*f"},
     AsTyped},
    {{u"btu/ft2/h/f", u"btu/ft2/h/°f", u"btu/ft2*h*f", u"btu/h/ft2/f", u"btu/h/ft2/°f",
      u"btu/h*ft2*f"},
     Times<1 / kHour>},
};

void ListBtuHeatTransfer(double btuPerSecond, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    const double btuUnit = BtuCoefficient(heat);
    const double calorieUnit = kCalorieCoefficient;
    // The typed number is taken to W/m2/K with the Btu of `heat`, so the SI and calorie lines
    // change with the definition.
    const double coefficient = btuUnit * btuPerSecond;
    // The Btu factor cancels here, leaving the typed value per second, up to rounding.
    out.Decimal(coefficient / btuUnit, u"   Btu/ft2/s/°F  ", heat.name);
    out.Decimal(coefficient / btuUnit * kMinute, u"   Btu/ft2/min/°F  ", heat.name);
    // Undoes the division made for units typed per hour: 3600 Btu/ft2/h/°F is held as 1 and listed
    // as 3600 again.
    out.Decimal(coefficient / btuUnit * kHour, u"   Btu/ft2/h/°F  ", heat.name);
    out.Decimal(coefficient, u"   W/m2/K   [watt/m2/K, J/m2/s/K]");
    out.Decimal(coefficient / 1000, u"   kW/m2/K");
    out.Decimal(coefficient / calorieUnit, u"   cal/cm2/s/°C  (thermochemical)");
    out.Decimal(coefficient / calorieUnit * kHour, u"   cal/cm2/h/°C  (thermochemical)");
    out.Decimal(coefficient / 1000 / calorieUnit, u"   kcal/cm2/s/°C  (thermochemical)");
    out.Decimal(coefficient / 1000 / calorieUnit * kHour, u"   kcal/cm2/h/°C  (thermochemical)");
  });
}

}  // namespace

// The R value array needs its own lister even though it also yields W/m2/K, because
// ListHeatTransfer would not adjust the coefficient for the international Btu.
std::vector<UnitBlock> HeatTransferBlocks() {
  return {
      {kHeatTransferUnits, ListHeatTransfer},
      {kRValueUnits, ListRValue},
      {kBtuHeatTransferUnits, ListBtuHeatTransfer},
  };
}

}  // namespace vardelo
