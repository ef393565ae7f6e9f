/*
 * Converts typed capacitances to farads and inductances to henries, then lists the result in SI,
 * EMU and ESU units. A conversion and its lister meet only in the base unit, so the factor that
 * multiplies a typed value on the way in must be the one that divides it in the listing.
 */
#include "numeric/measures.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// A farad is a siemens second, and the second is common to both systems, so the factor of the
// conductance unit serves for the capacitance too.
constexpr double kAbfarad = kAbmho;
constexpr double kStatfarad = kStatmho;

// Capacitance, in farads.
constexpr Unit kCapacitanceUnits[] = {
    {{u"farad", u"c/v", u"a*s/v", u"coulomb/volt", u"a2*s4/kg/m2"}, AsTyped},
    {{u"af", u"ff", u"pf", u"nf", u"muf", u"mf"}, PrefixStep},
    {{u"abfarad", u"emucapacitance"}, Times<kAbfarad>},
    {{u"statfarad", u"esucapacitance"}, Times<kStatfarad>},
};

void ListCapacitance(double farads, const State&, ResultList& out) {
  // The value is already in farads here, so 2e-6 gives 2 on the muF line and 2000 on the nF line.
  out.Decimal(farads, u"   farad   [F, C/V, A*s/V, A2*s4/kg/m2]");
  out.Decimal(farads / 0.001, u"   mF");
  out.Decimal(farads / 1e-6, u"   muF   [µF]");
  out.Decimal(farads / 1e-9, u"   nF");
  out.Decimal(farads / 1e-12, u"   pF");
  out.Decimal(farads / 1e-15, u"   fF");
  out.Decimal(farads / 1e-18, u"   aF");
  out.Decimal(farads / kAbfarad, u"   abfarad   [EMUcapacitance]");
  out.Decimal(farads / kStatfarad, u"   statfarad   [ESUcapacitance]");
}

// A henry is an ohm second, so the resistance factors carry over in the same way.
constexpr double kAbhenry = kAbohm;
constexpr double kStathenry = kStatohm;

// Inductance, in henries.
constexpr Unit kInductanceUnits[] = {
    {{u"henry", u"henri", u"v*s/a", u"wb/a", u"weber/ampere", u"weber/ampère", u"kg*m2/s2/a2"},
     AsTyped},
    {{u"muh", u"mh", u"kh"}, PrefixStep},
    {{u"abhenry", u"emuinductance"}, Times<kAbhenry>},
    {{u"stathenry", u"esuinductance"}, Times<kStathenry>},
};

void ListInductance(double henries, const State&, ResultList& out) {
  out.Decimal(henries, u"   henry   [H, V*s/A, Wb/A, kg*m2/s2/A2]");
  out.Decimal(henries / 0.001, u"   mH");
  out.Decimal(henries / 1e-6, u"   muH   [µH]");
  out.Decimal(henries / 1000, u"   kH");
  out.Decimal(henries / kAbhenry, u"   abhenry   [EMUinductance]");
  out.Decimal(henries / kStathenry, u"   stathenry   [ESUinductance]");
}

}  // namespace

std::vector<UnitBlock> CapacitanceInductanceBlocks() {
  return {
      {kCapacitanceUnits, ListCapacitance},
      {kInductanceUnits, ListInductance},
  };
}

}  // namespace vardelo
