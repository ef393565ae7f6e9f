/*
 * Converts magnetic field strength, magnetic flux and flux density to amperes per metre, webers
 * and teslas, and lists them in SI and CGS units. The three quantities are independent: each has
 * its own array of units and its own lister, joined in a block at the end.
 */
#include "numeric/measures.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// The same as 1000 / (4 pi), about 79.577 A/m.
constexpr double kOersted = 250 / gPi;     // A/m
constexpr double kMaxwell = 1e-8;          // Wb
// Four pi maxwells, rounded to seven digits, so results in unit poles are no more exact than that.
constexpr double kUnitPole = 1.256637e-7;  // Wb

// Magnetic field strength, in amperes per metre.
constexpr Unit kMagneticFieldUnits[] = {
    {{u"a/m"}, AsTyped},
    {{u"a/cm"}, Times<1 / 0.01>},
    {{u"ma/cm"}, [](double v, const State& state) { return PrefixStep(1 / 0.01 * v, state); }},
    {{u"oe", u"oersted"}, Times<kOersted>},
    {{u"moe", u"koe"}, Prefixed<Times<kOersted>>},
};

void ListMagneticField(double amperesPerMetre, const State&, ResultList& out) {
  out.Decimal(amperesPerMetre, u"   A/m   (magnetic field)");
  out.Decimal(amperesPerMetre / (1 / 0.01), u"   A/cm");
  // A milliampere per centimetre is 0.001 / 0.01, or 0.1 A/m, so 0.2 A/m is listed as 2 mA/cm.
  out.Decimal(amperesPerMetre / (0.001 / 0.01), u"   mA/cm");
  // A thousand oersteds, written out; the mOe divisor below is likewise a thousandth of one. Both
  // must follow if `kOersted` is changed.
  out.Decimal(amperesPerMetre / (250000 / gPi), u"   kOe");
  out.Decimal(amperesPerMetre / kOersted, u"   Oe   [oersted]");
  out.Decimal(amperesPerMetre / (0.25 / gPi), u"   mOe");
  out.Blank();
  out.Blank();
  // Repeats the number of the first line, this time under the label for a current per length.
  out.Decimal(amperesPerMetre, u"   amp/m");
}

// Magnetic flux, in webers.
constexpr Unit kMagneticFluxUnits[] = {
    {{u"wb", u"weber", u"v*s", u"volt*s", u"kg*m2/s2/a"}, AsTyped},
    {{u"mwb", u"kwb", u"mv*s", u"kv*s"}, PrefixStep},
    {{u"mx", u"maxwell"}, Times<kMaxwell>},
    {{u"up", u"unit pole", u"units pole"}, Times<kUnitPole>},
};

void ListMagneticFlux(double webers, const State&, ResultList& out) {
  out.Decimal(webers, u"   Wb   [weber, V*s, kg*m2/s2/a]  (magnetic flux)");
  // One weber is 1e8 maxwells, but only about 7.96e6 unit poles, as a pole is the larger unit.
  out.Decimal(webers / kUnitPole, u"   up   [unit pole]");
  out.Decimal(webers / kMaxwell, u"   Mx   [maxwell]");
}

// Magnetic flux density, in teslas. The parser takes the last "s" of "gauss" for a plural.
constexpr Unit kFluxDensityUnits[] = {
    {{u"tesla", u"v*s/m2", u"wb/m2", u"weber/m2", u"n/a/m", u"n/a*m"}, AsTyped},
    {{u"mut", u"mt"}, PrefixStep},
    {{u"gs", u"gaus", u"gauss"}, Times<kGauss>},
    {{u"mgs", u"mgaus", u"mgauss", u"kgs", u"kgaus", u"kgauss"}, Prefixed<Times<kGauss>>},
};

void ListFluxDensity(double teslas, const State&, ResultList& out) {
  out.Decimal(teslas, u"   tesla   [T, Wb/m2, V*s/m2, kg/s2/a]  (magnetic flux density)");
  out.Decimal(teslas / 0.001, u"   mT");
  // The divisor is the kilogauss in teslas. With 10000 gauss to the tesla, 1 tesla shows as 10 kGs
  // and 10000 Gs.
  out.Decimal(teslas / (kGauss * 1000), u"   kGs    [kgauss, kG]");
  out.Decimal(teslas / kGauss, u"   Gs  [gauss, G]");
  out.Decimal(teslas / (kGauss * 0.001), u"   mGs    [mgauss, mG]");
}

}  // namespace

std::vector<UnitBlock> MagnetismBlocks() {
  return {
      {kMagneticFieldUnits, ListMagneticField},
      {kMagneticFluxUnits, ListMagneticFlux},
      {kFluxDensityUnits, ListFluxDensity},
  };
}

}  // namespace vardelo
