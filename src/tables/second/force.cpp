/*
 * Converts forces to newtons and forces per length to newtons per metre, then lists them in metric
 * and weight-based units. The tables read the word "mn" as mega, so both listers first pass the
 * converted value through AsMilliIfTyped and use only its result in their rows. Units that are
 * weights are multiplied by the local gravity of the State on the way in and divided by it on the
 * way out.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

constexpr double kPoundal = 0.138255;  // A lb*ft/s2: no weight, so gravity does not change it.

double ShortTonForce(const State& state) { return 2000 * state.gLocalGravity * gPoundInKilograms; }

// Suits units whose mass in kilograms is a constant, while AtLocalGravity needs a function of the
// State. For the kip the mass is 453.59237 kg, so at a gravity of 9.80665 m/s2 one kip becomes
// about 4448.22 N.
template <auto kilograms>
double WeightOf(double value, const State& state) {
  return value * state.gLocalGravity * kilograms;
}

// The word "mn" is converted as mega. It is milli only when typed as "mN".
double AsMilliIfTyped(double value, const State& state) {
  // The table has already multiplied by 1e6, so that is divided out before milli is applied: 5
  // typed as "mN" arrives as 5e6 and leaves as 0.005. Other spellings pass unchanged.
  return state.Typed(u"mN") ? value / 1e6 * 0.001 : value;
}

// Force, in newtons.
constexpr Unit kForceUnits[] = {
    {{u"gn"}, Times<1e9>},
    {{u"mn"}, Times<1e6>},
    {{u"kn"}, Times<1000>},
    {{u"n", u"nt", u"newton", u"kg*m/s2"}, AsTyped},
    {{u"mun"}, Times<1e-6>},
    {{u"nn"}, Times<1e-9>},
    {{u"pn"}, Times<1e-12>},
    {{u"dyn", u"g*cm/s2"}, Times<kDyne>},
    {{u"ton-force"}, AtLocalGravity<ShortTonForce>},
    {{u"kip", u"kilopound-force"}, WeightOf<gPoundInKilograms * 1000>},
    {{u"kgf", u"kp", u"kilopond", u"kilo-force"}, AtLocalGravity<KilogramForce>},
    {{u"lbf", u"pound-force"}, WeightOf<gPoundInKilograms>},
    {{u"ozf", u"ounce-force"}, WeightOf<kOunce>},
    {{u"poundal"}, Times<kPoundal>},
};

void ListForce(double converted, const State& state, ResultList& out) {
  // The rows must use newtons, not converted, which for a typed "mN" is too large by a factor of
  // 1e9.
  const double newtons = AsMilliIfTyped(converted, state);
  out.Decimal(newtons / 1e6, u"   MN");
  out.Decimal(newtons / 1000, u"   kN");
  out.Decimal(newtons, u"   N  [newton, nt,  kg*m/s2]");
  out.FractionLine(newtons, u"   N");
  out.Decimal(newtons / 0.001, u"   mN");
  out.Decimal(newtons / 1e-9, u"   nN");
  out.Decimal(newtons / kDyne, u"   dyne  [dyn, g*cm/s2]");
  // The weight rows follow this header. The poundal also stands below it, but its factor is fixed.
  GravityHeader(state, out);
  out.Fraction(newtons / ShortTonForce(state), u"   ton-force  (short)");
  out.Fraction(newtons / (gPoundInKilograms * 1000 * state.gLocalGravity),
               u"   kip  (kilopound-force)");
  out.Decimal(newtons / KilogramForce(state), u"   kgf  [kp]  (kilo-force, kilopond)");
  out.Fraction(newtons / PoundForce(state), u"   lbf  (pound-force)");
  out.Fraction(newtons / (PoundForce(state) / 16), u"   ozf  (ounce-force)");
  out.Decimal(newtons / kPoundal, u"   poundal");
}

// Comes to 1e-5 / 0.01 = 0.001 N/m, so the dyne/cm row shows the same figure as the mN/m row.
constexpr double kDynePerCentimetre = kDyne / 0.01;

double PoundForcePerFoot(const State& state) { return PoundForce(state) / kFoot; }
// An ounce-force is a sixteenth of a pound-force, so both ounce loads follow gravity through the
// pound.
double OunceForcePerFoot(const State& state) { return PoundForcePerFoot(state) / 16; }
double OunceForcePerInch(const State& state) { return PoundForcePerInch(state) / 16; }

// Force per length (surface tension, line load), in newtons per metre.
constexpr Unit kForcePerLengthUnits[] = {
    {{u"gn/m"}, Times<1e9>},
    {{u"mn/m"}, Times<1e6>},
    {{u"kn/m"}, Times<1000>},
    {{u"n/m", u"newton/m", u"newtons/m", u"kg/s2"}, AsTyped},
    {{u"dyn/cm", u"dyns/cm", u"g/s2"}, Times<kDynePerCentimetre>},
    {{u"kgf/m", u"kp/m"}, AtLocalGravity<KilogramForce>},
    {{u"lbf/ft"}, AtLocalGravity<PoundForcePerFoot>},
    {{u"lbf/in"}, AtLocalGravity<PoundForcePerInch>},
    {{u"ozf/ft"}, AtLocalGravity<OunceForcePerFoot>},
    {{u"ozf/in"}, AtLocalGravity<OunceForcePerInch>},
};

void ListForcePerLength(double converted, const State& state, ResultList& out) {
  const double load = AsMilliIfTyped(converted, state);
  out.Decimal(load / 1e6, u"   MN/m");
  out.Decimal(load / 1000, u"   kN/m");
  out.Decimal(load, u"   N/m  [newton/m , kg/s2]");
  out.FractionLine(load, u"   N/m");
  out.Decimal(load / 0.001, u"   mN/m");
  out.Decimal(load / kDynePerCentimetre, u"   dyne/cm  [dyn/cm, g/s2]");
  GravityHeader(state, out);
  // The load is already per metre, so the newtons in one kilogram-force are the whole divisor.
  out.Decimal(load / KilogramForce(state), u"   kgf/m  [kp/m]");
  out.Fraction(load / PoundForcePerFoot(state), u"   lbf/ft");
  out.Fraction(load / PoundForcePerInch(state), u"   lbf/in");
  out.Fraction(load / OunceForcePerFoot(state), u"   ozf/ft");
  out.Fraction(load / OunceForcePerInch(state), u"   ozf/in");
}

}  // namespace

std::vector<UnitBlock> ForceBlocks() {
  return {{kForceUnits, ListForce}, {kForcePerLengthUnits, ListForcePerLength}};
}

}  // namespace vardelo
