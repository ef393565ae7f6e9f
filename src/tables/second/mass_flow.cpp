/*
 * Converts a typed mass flow to kilograms per second and lists it in metric, avoirdupois, slug and
 * short-ton units. The unit word decides the block, whose table turns the typed number into a base
 * value and whose lister prints from that value. The units t/s and t/min have blocks of their own,
 * because their number is listed first as a mass flow through ListMassFlow and then as a speed of
 * rotation.
 */
#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// Mass flow, in kilograms per second.
constexpr Unit kMassFlowUnits[] = {
    {{u"kg/a", u"kg/y"}, Over<kTropicalYearSeconds>},
    {{u"kg/d"}, Over<kDay>},
    {{u"kg/h"}, Over<kHour>},
    {{u"kg/min"}, Over<kMinute>},
    {{u"kg/s"}, AsTyped},
    {{u"t/h"}, Per<1000, kHour>},
    {{u"g/h"}, Per<0.001, kHour>},
    {{u"g/min"}, Per<0.001, kMinute>},
    {{u"g/s"}, Times<0.001>},
    {{u"lb/h"}, Per<gPoundInKilograms, kHour>},
    {{u"lb/min"}, Per<gPoundInKilograms, kMinute>},
    {{u"lb/s"}, Times<gPoundInKilograms>},
    {{u"oz/h"}, Per<kOunce, kHour>},
    {{u"oz/min"}, Per<kOunce, kMinute>},
    {{u"oz/s"}, Times<kOunce>},
    {{u"slug/h"}, Per<kSlug, kHour>},
    {{u"ton/h"}, Per<kShortTon, kHour>},
};

// Undoes the factors of kMassFlowUnits. The two are written out separately, so a changed factor
// must be changed in both.
void ListMassFlow(double flow, const State&, ResultList& out) {
  out.Decimal(flow * kTropicalYearSeconds, u"   kg/a  [kg/y]");
  out.Decimal(flow * kDay, u"   kg/d");
  out.Decimal(flow * kHour, u"   kg/h");
  out.Decimal(flow * kMinute, u"   kg/min");
  out.Decimal(flow / (1000 / kHour), u"   t/h");
  out.Decimal(flow, u"   kg/s");
  out.FractionLine(flow, u"   kg/s");
  out.Decimal(flow / 0.001, u"   g/s");
  out.FractionLine(flow / 0.001, u"   g/s");
  out.Fraction(flow / (gPoundInKilograms / kHour), u"   lb/h");
  out.Fraction(flow / (gPoundInKilograms / kMinute), u"   lb/min");
  out.Fraction(flow / gPoundInKilograms, u"   lb/s");
  out.Fraction(flow / (kOunce / kHour), u"   oz/h");
  out.Fraction(flow / (kOunce / kMinute), u"   oz/min");
  out.Fraction(flow / kOunce, u"   oz/s");
  out.Fraction(flow / (kSlug / kHour), u"   slug/h");
  out.Fraction(flow / (kShortTon / kHour), u"   ton/h  (short ton)");
}

// Here "t" may be the tonne or the French "tour", so the value stays as typed.
constexpr Unit kTonneOrTurnPerSecondUnits[] = {
    {{u"t/s"}, AsTyped},
};
// The number must reach ListTonnesAndTurnsPer<kMinute> undivided, since that lister divides by the
// minute itself.
constexpr Unit kTonneOrTurnPerMinuteUnits[] = {
    {{u"t/min"}, AsTyped},
};

// The template argument is the length of the typed unit of time. With kMinute, 6 t/min gives 6 *
// 1000 / 60 = 100 kg/s as tonnes, and 0.1 rps or 6 rpm as turns.
template <auto seconds>
void ListTonnesAndTurnsPer(double value, const State& state, ResultList& out) {
  ListMassFlow(value * 1000 / seconds, state, out);
  out.Separator();

  const double turnsPerSecond = value / seconds;
  out.Fraction(turnsPerSecond, u"   rps   [U/s, t/s]   (rotation/second)");
  out.Fraction(turnsPerSecond * kMinute, u"   rpm   [U/min, t/min]   (rotation/minute)");
}

}  // namespace

std::vector<UnitBlock> MassFlowBlocks() {
  return {
      {kMassFlowUnits, ListMassFlow},
      {kTonneOrTurnPerSecondUnits, ListTonnesAndTurnsPer<1>},
      {kTonneOrTurnPerMinuteUnits, ListTonnesAndTurnsPer<kMinute>},
  };
}

}  // namespace vardelo
