/*
 * Converts energies, and torques typed in imperial units, to joules and lists them. One block
 * covers electrical, metric and atomic units, the other products of a length and a force, which
 * share the dimension of energy. Units that rest on a weight take the local gravity from the
 * state, so their size is computed for each call. Energies typed with mj or mw go through a rule
 * that has both a mega and a milli listing at hand.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// A pound-force is the weight of a pound, mass times gravity, and the inch is the lever arm. At
// standard gravity the result is about 0.113 J.
double InchPoundForce(const State& state) {
  return gInchInMetres * gPoundInKilograms * state.gLocalGravity;
}
// An ounce is a sixteenth of a pound, so both ounce functions follow the pound ones and their
// gravity.
double FootOunceForce(const State& state) { return FootPoundForce(state) / 16; }
double InchOunceForce(const State& state) { return InchPoundForce(state) / 16; }

// Energy, in joules. "kW/h" is a common slip for "kW*h".
constexpr Unit kEnergyUnits[] = {
    {{u"j", u"joule", u"n*m", u"kg*m2/s2", u"watt*s", u"w*s"}, AsTyped},
    {{u"aj", u"kj", u"mj", u"gj", u"tj", u"pj", u"ej"}, PrefixStep},
    {{u"wh", u"w*h"}, Times<kHour>},
    {{u"kwh", u"kw*h", u"kw/h", u"mwh", u"mw*h", u"gwh", u"gw*h", u"twh", u"tw*h", u"pwh", u"pw*h"},
     PrefixedWattHours},
    {{u"erg", u"dyn*cm"}, Times<kErg>},
    {{u"ev"}, Times<kElectronVolt>},
    {{u"kgf*m"}, AtLocalGravity<KilogramForce>},
};

void ListJoules(double joules, const State& state, ResultList& out) {
  out.Decimal(joules, u"   J   [joule, N*m, kg*m2/s2, watt*s, W*s]");
  out.Decimal(joules / 1e12, u"   TJ");
  out.Decimal(joules / 1e9, u"   GJ");
  out.Decimal(joules / 1e6, u"   MJ");
  out.Decimal(joules / 1000, u"   kJ");
  out.Decimal(joules / 0.001, u"   mJ");
  // A watt-hour is 3600 J, so a terawatt-hour is 1e12 * 3600 = 3.6e15 J.
  out.Decimal(joules / (1e12 * kHour), u"   TW*h   [TWh]");
  out.Decimal(joules / (1e9 * kHour), u"   GW*h   [GWh]");
  out.Decimal(joules / (1e6 * kHour), u"   MW*h   [MWh]");
  out.Decimal(joules / kKilowattHour, u"   kW*h   [kWh]");
  out.Decimal(joules / kHour, u"   W*h");
  out.Decimal(joules / kThermochemicalCalorie, u"   cal   (thermochemical)");
  out.Decimal(joules / kThermochemicalKilocalorie, u"   kcal   (thermochemical)");
  out.Decimal(joules / kErg, u"   erg   [dyne*cm, dyn*cm]");
  out.Decimal(joules / kElectronVolt, u"   eV");
  out.Decimal(joules / 1e-18, u"   aJ");
  // The weight of a kilogram over one metre; this line and the two below shift with the local
  // gravity, the others do not.
  out.Decimal(joules / KilogramForce(state), u"   kgf*m");
  out.Fraction(joules / FootPoundForce(state), u"   lbf*ft");
  out.Fraction(joules / InchPoundForce(state), u"   lbf*in");
}

// The short listing for the milli reading. It has the signature of ListJoules so that both can be
// handed to the same rule.
void ListMillijoules(double joules, const State&, ResultList& out) {
  out.Decimal(joules, u"   J");
  out.Decimal(joules / 0.001, u"   mJ");
  // A milliwatt-hour is 0.001 * 3600 = 3.6 J.
  out.Decimal(joules / (0.001 * kHour), u"   mW*h");
}

void ListEnergy(double joules, const State& state, ResultList& out) {
  // The two spellings are the ones where a small m leaves open whether milli or mega is meant.
  // ListJoules serves the mega reading and ListMillijoules the milli one.
  LowerCaseMegaRule({u"mj", u"mw"}, ListJoules, ListMillijoules, joules, state, out);
}

// A poundal is defined by mass and acceleration, not by weight, so this factor is constant and
// needs no gravity.
constexpr double kFootPoundal = 0.04214011;
constexpr double kQuad = 1e15 * kInternationalBtu;  // A quadrillion Btu (International Table)

// Imperial torque and work, in joules. Here "lb" and "oz" are forces.
constexpr Unit kTorqueUnits[] = {
    {{u"ft*lbf", u"lbf*ft", u"ft*lb", u"lb*ft", u"ft-lb", u"lb-ft", u"foot-pound", u"feet-pound",
      u"ft-pound"},
     AtLocalGravity<FootPoundForce>},
    {{u"in*lbf", u"lbf*in", u"in*lb", u"lb*in", u"in-lb", u"lb-in", u"inch-pound"},
     AtLocalGravity<InchPoundForce>},
    {{u"ft*ozf", u"ozf*ft", u"ft*oz", u"oz*ft", u"ft-oz", u"oz-ft"},
     AtLocalGravity<FootOunceForce>},
    {{u"in*ozf", u"ozf*in", u"in*oz", u"oz*in", u"in-oz", u"oz-in", u"inch-ounce"},
     AtLocalGravity<InchOunceForce>},
    {{u"ft*poundal", u"poundal*ft", u"ft-poundal", u"poundal-ft"}, Times<kFootPoundal>},
    {{u"quad"}, Times<kQuad>},
};

// A newton metre of torque and a joule have the same dimension, so the value is listed as work
// too, down to electronvolts.
void ListTorque(double joules, const State& state, ResultList& out) {
  out.Decimal(joules, u"   J   [N*m]");
  out.Decimal(joules / kQuad, u"   quad");
  out.Decimal(joules / 0.001, u"   mJ");
  out.Decimal(joules / (1e6 * kHour), u"   MW*h  [MWh]");
  out.Decimal(joules / kKilowattHour, u"   kW*h  [kWh]");
  out.Decimal(joules / kThermochemicalCalorie, u"   cal  (thermochemical)");
  out.Decimal(joules / kElectronVolt, u"   eV");
  out.Decimal(joules / KilogramForce(state), u"   kgf*m");
  out.Decimal(joules / kErg, u"   erg   [dyne*cm, dyn*cm]");
  out.Fraction(joules / FootPoundForce(state), u"   lbf*ft");
  out.Fraction(joules / InchPoundForce(state), u"   lbf*in");
  out.Fraction(joules / kFootPoundal, u"   poundal*ft");
  // An inch-ounce is a sixteenth of an inch-pound, so this is 16 times the lbf*in figure.
  out.Fraction(joules / InchOunceForce(state), u"   ozf*in");
}

}  // namespace

std::vector<UnitBlock> EnergyBlocks() {
  return {{kEnergyUnits, ListEnergy}, {kTorqueUnits, ListTorque}};
}

}  // namespace vardelo
