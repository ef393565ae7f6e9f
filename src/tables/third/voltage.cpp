/*
 * Converts electric potentials and field strengths. The unit tables bring a typed value to volts
 * or to volts per metre, and the listing functions divide that number by the size of each unit
 * shown. Potentials take one extra step, because "mv" in lower case can stand for millivolts or
 * megavolts.
 */
#include "tables/common/readings.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

constexpr double kAbvolt = 1e-8;        // V
constexpr double kStatvolt = 299.7925;  // V

// Electric potential, in volts.
constexpr Unit kPotentialUnits[] = {
    {{u"v", u"volt", u"kg*m2/s3/a", u"w/a", u"watt/ampère", u"watt/ampere", u"ohm*a", u"a*ohm"},
     AsTyped},
    {{u"fv", u"pv", u"nv", u"muv", u"mv", u"kv", u"gv"}, PrefixStep},
    {{u"abvolt", u"emupotential"}, Times<kAbvolt>},
    {{u"statvolt", u"esupotential"}, Times<kStatvolt>},
};

// Each divisor is the size of the listed unit in volts, so small units give large numbers: 1 V is
// 1e8 abvolt but only about 0.0033 statvolt.
void ListVolts(double volts, const State&, ResultList& out) {
  out.Decimal(volts, u"   V   [volt, W/A, kg*m2/s3/A]");
  out.Decimal(volts / 1e6, u"   MV");
  out.Decimal(volts / 1000, u"   kV");
  out.Decimal(volts / 0.001, u"   mV");
  out.Decimal(volts / 1e-6, u"   muV   [µV]");
  out.Decimal(volts / 1e-9, u"   nV");
  out.Decimal(volts / 1e-12, u"   pV");
  out.Decimal(volts / 1e-15, u"   fV");
  out.Decimal(volts / kAbvolt, u"   abvolt   [EMUpotential]");
  out.Decimal(volts / kStatvolt, u"   statvolt   [ESUpotential]");
}

void ListMillivolts(double volts, const State&, ResultList& out) {
  out.Decimal(volts, u"   V");
  out.Decimal(volts / 0.001, u"   mV");
}

// The tables hold lower-case spellings, in which MV and mV look alike. The rule is therefore given
// the full list and the short millivolt list together with the state.
void ListPotential(double volts, const State& state, ResultList& out) {
  LowerCaseMegaRule({u"mv"}, ListVolts, ListMillivolts, volts, state, out);
}

// Electric field strength, in volts per metre.
constexpr Unit kElectricFieldUnits[] = {
    {{u"v/m", u"volt/m", u"kg*m/s3/a", u"w/a/m", u"w/a*m"}, AsTyped},
    {{u"kv/m"}, PrefixStep},
    {{u"v/cm"}, Over<0.01>},
    {{u"kv/cm"}, Prefixed<Over<0.01>>},
    {{u"v/mm"}, Over<0.001>},
    {{u"kv/mm"}, Prefixed<Over<0.001>>},
    {{u"v/mum"}, Over<1e-6>},
    {{u"fv/mum", u"pv/mum", u"nv/mum", u"muv/mum", u"mv/mum"}, Prefixed<Over<1e-6>>},
    {{u"fv/nm", u"pv/nm", u"nv/nm", u"muv/nm", u"mv/nm"}, Prefixed<Over<1e-9>>},
};

void ListElectricField(double voltsPerMetre, const State&, ResultList& out) {
  // A kilovolt over a millimetre is 1000 / 0.001, or 1e6 V/m. A field of 3e6 V/m thus lists as 3
  // kV/mm, 30 kV/cm and 3000 kV/m.
  out.Decimal(voltsPerMetre / (1000 / 0.001), u"   kV/mm");
  out.Decimal(voltsPerMetre / (1000 / 0.01), u"   kV/cm");
  // One line serves both units, since 1 V over 0.001 m is also 1000 V/m.
  out.Decimal(voltsPerMetre / 1000, u"   kV/m    [V/mm]");
  out.Decimal(voltsPerMetre / (1 / 0.01), u"   V/cm");
  out.Decimal(voltsPerMetre, u"   V/m   [kg*m/s3/A, W/A/m]");
}

}  // namespace

std::vector<UnitBlock> VoltageBlocks() {
  return {
      {kPotentialUnits, ListPotential},
      {kElectricFieldUnits, ListElectricField},
  };
}

}  // namespace vardelo
