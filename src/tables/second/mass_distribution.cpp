/*
 * Converts mass per length, mass per area and moment of inertia to SI units and lists each in
 * metric, pound and ounce or yarn units. One set of factors serves both directions: a table
 * multiplies by the unit's size and the lister divides by it, so a typed unit comes back as
 * entered, apart from rounding. Pounds and ounces are masses here, so gravity plays no part and
 * the listers ignore the State.
 */
#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// Comes to 0.1 kg/m, so 1 kg/m is listed as 10 g/cm.
constexpr double kGramPerCentimetre = 0.001 / 0.01;
constexpr double kPoundPerFoot = gPoundInKilograms / kFoot;
constexpr double kPoundPerInch = gPoundInKilograms / gInchInMetres;
// A gram in a kilometre, 0.001 / 1000 kg/m.
constexpr double kTex = 1e-6;
constexpr double kDenier = 1.11111111111e-7;  // A gram in 9 km, to 12 digits.

// Linear density, in kilograms per metre.
constexpr Unit kLinearDensityUnits[] = {
    {{u"kg/m"}, AsTyped},
    {{u"g/cm"}, Times<kGramPerCentimetre>},
    {{u"lb/ft"}, Times<kPoundPerFoot>},
    {{u"lb/in"}, Times<kPoundPerInch>},
    {{u"tex"}, Times<kTex>},
    {{u"denier"}, Times<kDenier>},
};

void ListLinearDensity(double density, const State&, ResultList& out) {
  out.Decimal(density, u"   kg/m");
  out.FractionLine(density, u"   kg/m");
  out.Decimal(density / kGramPerCentimetre, u"   g/cm");
  out.FractionLine(density / kGramPerCentimetre, u"   g/cm");
  out.Fraction(density / kPoundPerFoot, u"   lb/ft");
  out.Fraction(density / kPoundPerInch, u"   lb/in");
  out.Fraction(density / kTex, u"   tex");
  // Nine denier make one tex, so this figure is about nine times the one in the row above.
  out.Fraction(density / kDenier, u"   denier");
}

// The squares come from std::pow, so these factors are computed at program start and the table
// uses TimesComputed. A gram per square centimetre is 0.001 / 0.0001 = 10 kg/m2.
const double kGramPerSquareCentimetre = 0.001 / kSquareCentimetre;
const double kPoundPerSquareFoot = gPoundInKilograms / kSquareFoot;
// A mass on an area, not a pressure: Psi would bring in the local gravity.
const double kPoundPerSquareInch = gPoundInKilograms / kSquareInch;
const double kOuncePerSquareFoot = kOunce / kSquareFoot;
// A square yard holds nine square feet, so this is a ninth of the factor above.
const double kOuncePerSquareYard = kOunce / kSquareYard;

// Areal density, in kilograms per square metre.
constexpr Unit kArealDensityUnits[] = {
    {{u"kg/m2"}, AsTyped},
    {{u"g/cm2"}, TimesComputed<kGramPerSquareCentimetre>},
    {{u"lb/ft2"}, TimesComputed<kPoundPerSquareFoot>},
    {{u"lb/in2"}, TimesComputed<kPoundPerSquareInch>},
    {{u"oz/ft2"}, TimesComputed<kOuncePerSquareFoot>},
    {{u"oz/yd2"}, TimesComputed<kOuncePerSquareYard>},
};

void ListArealDensity(double density, const State&, ResultList& out) {
  out.Decimal(density, u"   kg/m2");
  out.FractionLine(density, u"   kg/m2");
  out.Decimal(density / kGramPerSquareCentimetre, u"   g/cm2");
  out.FractionLine(density / kGramPerSquareCentimetre, u"   g/cm2");
  out.Fraction(density / kPoundPerSquareFoot, u"   lb/ft2");
  out.Fraction(density / kPoundPerSquareInch, u"   lb/in2");
  out.Fraction(density / kOuncePerSquareFoot, u"   oz/ft2");
  out.Fraction(density / kOuncePerSquareYard, u"   oz/yd2");
}

// Mass times the square of a distance, so the area multiplies here where it divides in the areal
// densities. A g*cm2 is 0.001 * 0.0001 = 1e-7 kg*m2.
const double kGramSquareCentimetre = 0.001 * kSquareCentimetre;
const double kPoundSquareFoot = gPoundInKilograms * kSquareFoot;
const double kPoundSquareInch = gPoundInKilograms * kSquareInch;
const double kOunceSquareFoot = kOunce * kSquareFoot;
const double kOunceSquareYard = kOunce * kSquareYard;

// Moment of inertia, in kilogram square metres.
constexpr Unit kMomentOfInertiaUnits[] = {
    {{u"kg*m2"}, AsTyped},
    {{u"g*cm2"}, TimesComputed<kGramSquareCentimetre>},
    {{u"lb*ft2"}, TimesComputed<kPoundSquareFoot>},
    {{u"lb*in2"}, TimesComputed<kPoundSquareInch>},
    {{u"oz*ft2"}, TimesComputed<kOunceSquareFoot>},
    {{u"oz*yd2"}, TimesComputed<kOunceSquareYard>},
};

void ListMomentOfInertia(double moment, const State&, ResultList& out) {
  out.Decimal(moment, u"   kg*m2");
  out.FractionLine(moment, u"   kg*m2");
  out.Decimal(moment / kGramSquareCentimetre, u"   g*cm2");
  out.FractionLine(moment / kGramSquareCentimetre, u"   g*cm2");
  out.Fraction(moment / kPoundSquareFoot, u"   lb*ft2");
  // A square foot holds 144 square inches, so this figure is 144 times the lb*ft2 one. For areal
  // density the relation is reversed.
  out.Fraction(moment / kPoundSquareInch, u"   lb*in2");
  out.Fraction(moment / kOunceSquareFoot, u"   oz*ft2");
  out.Fraction(moment / kOunceSquareYard, u"   oz*yd2");
}

}  // namespace

// The three listers take the same arguments, so only the pairing here ties a lister to the SI unit
// its table converts to.
std::vector<UnitBlock> MassDistributionBlocks() {
  return {
      {kLinearDensityUnits, ListLinearDensity},
      {kArealDensityUnits, ListArealDensity},
      {kMomentOfInertiaUnits, ListMomentOfInertia},
  };
}

}  // namespace vardelo
