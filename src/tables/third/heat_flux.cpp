/*
 * Converts heat flux and lists it in SI, CGS, calorie and Btu units. Most units go straight to
 * watts per square metre. Values typed in Btu stay in Btu per second on their own square, because
 * the size of the Btu depends on the definition in use, and become watts only inside the listing.
 * The spelling "mw" can mean milliwatt or megawatt, so the watt units have two listings, one for
 * each reading.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/common/heat_units.h"
#include "tables/common/readings.h"
#include "tables/common/weights.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// A unit of energy on a square of `side` metres, in joules per square metre.
double SpreadOver(double joules, double side) { return joules / std::pow(side, 2); }

// Builds a conversion at compile time from the energy unit, the side of its square in metres and
// the time in seconds.
template <auto joules, auto side, auto seconds = 1>
double EnergyFlux(double value, const State&) {
  // One erg/cm2/s is 1e-7 J on 1e-4 m2 in a second, which makes 0.001 W/m2. Leaving out `seconds`
  // means a flux per second; the minute and hour rows must pass it.
  return SpreadOver(joules, side) / seconds * value;
}

// Heat flux, in watts per square metre.
constexpr Unit kHeatFluxUnits[] = {
    {{u"w/m2", u"watt/m2", u"joule/m2/s", u"j/m2/s", u"n/m/s", u"kg/s3"}, AsTyped},
    {{u"pw/m2", u"nw/m2", u"muw/m2", u"mw/m2", u"kw/m2", u"gw/m2", u"tw/m2", u"ew/m2"}, PrefixStep},
    {{u"w/cm2"}, OverSquare<0.01>},
    {{u"nw/cm2", u"muw/cm2", u"mw/cm2"}, Prefixed<OverSquare<0.01>>},
    {{u"w/mm2"}, OverSquare<0.001>},
    {{u"nw/mm2", u"muw/mm2", u"mw/mm2"}, Prefixed<OverSquare<0.001>>},
    {{u"w/in2"}, OverSquare<gInchInMetres>},
    {{u"w/ft2"}, OverSquare<kFoot>},
    {{u"erg/cm2/s", u"dyn/cm/s"}, EnergyFlux<kErg, 0.01>},
    {{u"ev/nm2/s"}, EnergyFlux<kElectronVolt, 1e-9>},
    {{u"cal/cm2/s"}, EnergyFlux<kThermochemicalCalorie, 0.01>},
    {{u"cal/cm2/min"}, EnergyFlux<kThermochemicalCalorie, 0.01, kMinute>},
    {{u"cal/cm2/h"}, EnergyFlux<kThermochemicalCalorie, 0.01, kHour>},
    {{u"kcal/cm2/s"}, EnergyFlux<kThermochemicalKilocalorie, 0.01>},
    {{u"kcal/cm2/min"}, EnergyFlux<kThermochemicalKilocalorie, 0.01, kMinute>},
    {{u"kcal/cm2/h"}, EnergyFlux<kThermochemicalKilocalorie, 0.01, kHour>},
    {{u"kgf/m/s"}, AtLocalGravity<KilogramForce>},
};

void ListWattsPerSquareMetre(double wattsPerM2, const State& state, ResultList& out) {
  out.Decimal(wattsPerM2, u"   W/m2   [N/m/s, kg/s3, J/m2/s]");
  out.Decimal(wattsPerM2 / 1e12, u"   TW/m2");
  out.Decimal(wattsPerM2 / 1e9, u"   GW/m2");
  out.Decimal(wattsPerM2 / 1e6, u"   MW/m2");
  // A mW/mm2 is 0.001 W on 1e-6 m2, or 1000 W/m2, so it shares the line of the kW/m2.
  out.Decimal(wattsPerM2 / 1000, u"   kW/m2   [mW/mm2]");
  out.Decimal(wattsPerM2 / 0.001, u"   mW/m2");
  out.Decimal(wattsPerM2 / 1e-6, u"   muW/m2   [µW/m2]");
  out.Decimal(wattsPerM2 / 1e-9, u"   nW/m2");
  out.Decimal(wattsPerM2 / PerSquare(0.01), u"   W/cm2");
  out.Decimal(wattsPerM2 / PerSquare(0.001), u"   W/mm2");
  // Because the listed unit is per second, its size in joules per square metre is also its size in
  // W/m2, and no time factor is needed.
  out.Decimal(wattsPerM2 / SpreadOver(kErg, 0.01), u"   erg/cm2/s   [dyne/cm/s, dyn/cm/s]");
  out.Decimal(wattsPerM2 / SpreadOver(kElectronVolt, 1e-9), u"   eV/nm2/s");
  // A kilogram-force is as many newtons as the local gravity says, so this divisor comes from the
  // state and not from a constant. The typed kgf/m/s is converted at local gravity as well, and
  // the two have to stay in step.
  out.Decimal(wattsPerM2 / state.gLocalGravity, u"   kgf/m/s");
  out.Decimal(wattsPerM2 / SpreadOver(kThermochemicalCalorie, 0.01),
              u"   cal/cm2/s   (thermochemical)");
  out.Decimal(wattsPerM2 / SpreadOver(kThermochemicalKilocalorie, 0.01),
              u"   kcal/cm2/s   (thermochemical)");
  // This listing shows the thermochemical Btu alone; the listing for typed Btu units is the one
  // that takes its Btu from the heat units passed in.
  out.Decimal(wattsPerM2 / SpreadOver(kThermochemicalBtu, kFoot),
              u"   Btu/ft2/s  (thermochemical)");
}

void ListMilliwattsPerSquareMetre(double wattsPerM2, const State&, ResultList& out) {
  out.Decimal(wattsPerM2, u"   W/m2");
  out.Decimal(wattsPerM2 / 0.001, u"   mW/m2");
  // SpreadOver is handed watts here instead of joules, which works because it just divides by the
  // area: 0.001 over 0.001 squared is 1000 W/m2.
  out.Decimal(wattsPerM2 / SpreadOver(0.001, 0.001), u"   mW/mm2");
}

void ListHeatFlux(double wattsPerM2, const State& state, ResultList& out) {
  // The mega listing goes first and the milli listing second; swapping them would attach each set
  // of lines to the wrong reading.
  LowerCaseMegaRule({u"mw"}, ListWattsPerSquareMetre, ListMilliwattsPerSquareMetre, wattsPerM2,
                    state, out);
}

// Heat flux, in Btu per second on a square foot.
constexpr Unit kBtuPerSquareFootUnits[] = {
    {{u"btu/ft2/s"}, AsTyped},
    {{u"btu/ft2/min"}, Times<1 / kMinute>},
    {{u"btu/ft2/h"}, Times<1 / kHour>},
};

// Heat flux, in Btu per second on a square inch.
constexpr Unit kBtuPerSquareInchUnits[] = {
    {{u"btu/in2/s"}, AsTyped},
    {{u"btu/in2/min"}, Times<1 / kMinute>},
    {{u"btu/in2/h"}, Times<1 / kHour>},
};

// `side` is the side in metres of the square on which the typed Btu falls. It has to match the
// units array the lister is paired with, since the value itself does not carry it.
template <auto side>
void ListBtuHeatFlux(double btuPerSecond, const State&, ResultList& out) {
  HeatUnitTablePair(out, [&](const HeatUnits& heat) {
    // The watts are worked out afresh from the Btu in `heat`, which is why the typed value could
    // not be converted earlier.
    const double wattsPerM2 = SpreadOver(heat.btu, side) * btuPerSecond;
    // The listed Btu unit is on a square foot whatever `side` is. A typed 1 Btu/in2/s therefore
    // shows as 144 Btu/ft2/s, and the Btu size cancels out of that number.
    const double btuUnit = SpreadOver(heat.btu, kFoot);
    const double calorieUnit = SpreadOver(kThermochemicalCalorie, 0.01);
    out.Decimal(wattsPerM2 / btuUnit, u"   Btu/ft2/s  ", heat.name);
    // More heat passes in a minute than in a second, so the number is multiplied: 1 Btu/ft2/s is
    // 60 Btu/ft2/min.
    out.Decimal(wattsPerM2 / btuUnit * kMinute, u"   Btu/ft2/min  ", heat.name);
    out.Decimal(wattsPerM2 / btuUnit * kHour, u"   Btu/ft2/h  ", heat.name);
    out.Decimal(wattsPerM2, u"   W/m2   [watt/m2, J/m2/s]");
    out.Decimal(wattsPerM2 / 1000, u"   kW/m2");
    out.Decimal(wattsPerM2 / calorieUnit, u"   cal/cm2/s  (thermochemical)");
    // The line per minute is printed for the thermochemical units only, so the two kinds of
    // listing differ in length by this one line.
    if (heat == kThermochemical) {
      out.Decimal(wattsPerM2 / calorieUnit * kMinute, u"   cal/cm2/min  (thermochemical)");
    }
    out.Decimal(wattsPerM2 / calorieUnit * kHour, u"   cal/cm2/h  (thermochemical)");
    // The division by 1000 turns calories into kilocalories; it has nothing to do with kilowatts
    // here.
    out.Decimal(wattsPerM2 / 1000 / calorieUnit, u"   kcal/cm2/s  (thermochemical)");
    out.Decimal(wattsPerM2 / 1000 / calorieUnit * kHour, u"   kcal/cm2/h  (thermochemical)");
  });
}

}  // namespace

// The template argument of each Btu lister repeats the area unit of its array: foot with foot,
// inch with inch.
std::vector<UnitBlock> HeatFluxBlocks() {
  return {
      {kHeatFluxUnits, ListHeatFlux},
      {kBtuPerSquareFootUnits, ListBtuHeatFlux<kFoot>},
      {kBtuPerSquareInchUnits, ListBtuHeatFlux<gInchInMetres>},
  };
}

}  // namespace vardelo
