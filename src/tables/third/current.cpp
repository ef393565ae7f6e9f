/*
 * Converts current, current per length and current density to amperes, amperes per metre and
 * amperes per square metre, and lists them. The difficulty is the spelling "ma", which can stand
 * for the milliampere or the megaampere. For the first two quantities the work is therefore split
 * into a full listing and a short milliampere listing, and a shared helper is given both along
 * with the state. Current density has a single listing.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// Ten divided by four pi, the size of the gilbert in amperes.
constexpr double kGilbert = 0.7957747;  // A

// Electric current, in amperes. A typed "pA" arrives as "picoa", since "pa" is the pascal.
constexpr Unit kCurrentUnits[] = {
    {{u"ampere", u"ampère", u"amp", u"w/v", u"v/ohm"}, AsTyped},
    {{u"fa", u"na", u"mua", u"ma", u"ka", u"ga"}, PrefixStep},
    {{u"picoa"}, Times<1e-12>},
    {{u"abampere", u"emucurrent"}, Times<kAbampere>},
    {{u"statampere", u"esucurrent"}, Times<kStatampere>},
    {{u"gilbert"}, Times<kGilbert>},
};

void ListAmperes(double amperes, const State&, ResultList& out) {
  // Each divisor is the size of the listed unit in amperes, so 0.02 A appears as 20 mA and 20000
  // muA.
  out.Decimal(amperes, u"   A   [ampere, amp]");
  out.Decimal(amperes / 1000, u"   kA");
  out.Decimal(amperes / 0.001, u"   mA");
  out.Decimal(amperes / 1e-6, u"   muA   [µA]");
  out.Decimal(amperes / 1e-9, u"   nA");
  out.Decimal(amperes / 1e-12, u"   pA");
  out.Decimal(amperes / 1e-15, u"   fA");
  out.Decimal(amperes / kAbampere, u"   abampere   [EMUcurrent]");
  out.Decimal(amperes / kStatampere, u"   statampere   [ESUcurrent]");
  out.Decimal(amperes / kGilbert, u"   gilbert");
}

void ListMilliamperes(double amperes, const State&, ResultList& out) {
  // The short listing for the milli reading needs just these two lines, since the other units
  // belong to the full listing.
  out.Decimal(amperes, u"   A");
  out.Decimal(amperes / 0.001, u"   mA");
}

void ListCurrent(double amperes, const State& state, ResultList& out) {
  // The helper gets both listings and the value in amperes. The order of the two functions
  // matters: the full one is passed first, the milliampere one second.
  LowerCaseMegaRule({u"ma"}, ListAmperes, ListMilliamperes, amperes, state, out);
}

// The mega reading of "ma" is taken on the current, ahead of the length.
template <Conversion toAmperes, auto lengthsPerMetre = 1>
double CurrentPerLength(double value, const State& state) {
  // Three steps in a row: the typed number becomes amperes, the mega step is applied for "ma", and
  // the count of typed lengths in a metre scales the result. For 3 muA/cm that is 3e-6 A times
  // 100, or 3e-4 A/m. A new row needs the right `lengthsPerMetre`, as the default of 1 suits only
  // units per metre.
  return LowerCaseMegaStep({u"ma"}, toAmperes(value, state), state) * lengthsPerMetre;
}

// Current per length, in amperes per metre. "a/m" itself is listed as a magnetic field.
constexpr Unit kCurrentPerLengthUnits[] = {
    {{u"ampere/m", u"ampère/m", u"amp/m", u"w/v/m", u"v/ohm/m"}, CurrentPerLength<AsTyped>},
    {{u"mua/m", u"ma/m", u"ka/m", u"ga/m"}, CurrentPerLength<PrefixStep>},
    {{u"mua/cm"}, CurrentPerLength<PrefixStep, 100>},
    {{u"mua/mm", u"ma/mm"}, CurrentPerLength<PrefixStep, 1000>},
    {{u"fa/nm", u"na/nm"}, CurrentPerLength<PrefixStep, 1e9>},
    {{u"picoa/nm"}, CurrentPerLength<Times<1e-12>, 1e9>},
};

void ListAmperesPerMetre(double amperesPerMetre, const State&, ResultList& out) {
  out.Decimal(amperesPerMetre, u"   amp/m   [ampere/m, A/m, mA/mm]");
  // One MA/mm is 1e6 A on a thousandth of a metre, which is 1e9 A/m, so it shares the line of the
  // GA/m.
  out.Decimal(amperesPerMetre / 1e9, u"   GA/m   [MA/mm]");
  out.Decimal(amperesPerMetre / 1e6, u"   MA/m");
  out.Decimal(amperesPerMetre / 1000, u"   kA/m");
  out.Decimal(amperesPerMetre / 0.001, u"   mA/m   [µA/mm, muA/mm]");
  // The divisor is the unit's current times its lengths per metre. One muA/cm is 1e-4 A/m, so the
  // 3e-4 A/m of a typed 3 muA/cm comes back as 3.
  out.Decimal(amperesPerMetre / (1e-6 * 100), u"   muA/cm");
  // The nano in the current and the nano in the length cancel, so this number equals the one in
  // A/m, up to rounding.
  out.Decimal(amperesPerMetre / (1e-9 * 1e9), u"   nA/nm");
  out.Decimal(amperesPerMetre / (1e-12 * 1e9), u"   pA/nm");
  out.Decimal(amperesPerMetre / (1e-15 * 1e9), u"   fA/nm");
}

void ListMilliamperesPerMetre(double amperesPerMetre, const State&, ResultList& out) {
  out.Decimal(amperesPerMetre, u"   A/m   [mA/mm]");
  out.Decimal(amperesPerMetre / 0.001, u"   mA/m");
}

void ListCurrentPerLength(double amperesPerMetre, const State& state, ResultList& out) {
  // The argument order is the same as for plain current, with the mega listing ahead of the milli
  // one, but the helper is a different one.
  ListMegaThenMilli({u"ma"}, ListAmperesPerMetre, ListMilliamperesPerMetre, amperesPerMetre, state,
                    out);
}

// Current density, in amperes per square metre.
constexpr Unit kCurrentDensityUnits[] = {
    {{u"a/m2", u"ampere/m2", u"ampère/m2", u"amp/m2"}, AsTyped},
    {{u"ma/m2", u"ka/m2"}, PrefixStep},
    {{u"a/dm2"}, Over<0.01>},
    {{u"ma/dm2", u"ka/dm2"}, Prefixed<Over<0.01>>},
    {{u"a/cm2"}, Over<1e-4>},
    {{u"ma/cm2", u"ka/cm2"}, Prefixed<Over<1e-4>>},
    {{u"a/mm2"}, Over<1e-6>},
    {{u"ma/mm2", u"ka/mm2"}, Prefixed<Over<1e-6>>},
    {{u"pa/nm2", u"na/nm2"}, Prefixed<Over<1e-18>>},
    {{u"picoa/nm2"}, [](double v, const State&) { return v * 1e-12 / 1e-18; }},
};

void ListCurrentDensity(double amperesPerM2, const State&, ResultList& out) {
  // Divisors are written as amperes over square metres: a mA/dm2 is 0.001 / 0.01, or 0.1 A/m2, so
  // 5 A/m2 gives 50 mA/dm2. The lines run from the smallest unit to the largest, and a new one
  // should keep that order.
  out.Decimal(amperesPerM2 / (0.001 / 0.01), u"   mA/dm2");
  out.Decimal(amperesPerM2, u"   A/m2   [ampere/m2, amp/m2]");
  out.Decimal(amperesPerM2 / (0.001 / 1e-4), u"   mA/cm2");
  out.Decimal(amperesPerM2 / (1 / 0.01), u"   A/dm2");
  out.Decimal(amperesPerM2 / 1000, u"   kA/m2   [mA/mm2]");
  out.Decimal(amperesPerM2 / (1 / 1e-4), u"   A/cm2");
  out.Decimal(amperesPerM2 / (1000 / 0.01), u"   kA/dm2");
  // A picoampere on a square nanometre is 1e-12 / 1e-18, or 1e6 A/m2, exactly the A/mm2, hence the
  // shared line.
  out.Decimal(amperesPerM2 / (1 / 1e-6), u"   A/mm2   [pA/nm2]");
  out.Decimal(amperesPerM2 / (1000 / 1e-4), u"   kA/cm2");
  out.Decimal(amperesPerM2 / (1000 / 1e-6), u"   kA/mm2   [nA/nm2]");
}

}  // namespace

std::vector<UnitBlock> CurrentBlocks() {
  return {
      {kCurrentUnits, ListCurrent},
      {kCurrentPerLengthUnits, ListCurrentPerLength},
      {kCurrentDensityUnits, ListCurrentDensity},
  };
}

}  // namespace vardelo
