/*
 * Converts dynamic viscosities to pascal seconds and lists them in metric and imperial units.
 * Units built on the pound-force depend on the local gravity, so their rows and lines get their
 * size from the state at run time; those built on masses or the poundal have fixed factors.
 */
#include "numeric/measures.h"
#include "tables/common/weights.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

constexpr double kPoundPerFootSecond = gPoundInKilograms / kFoot;
// A pound per foot and hour is 3600 times smaller than one per second, so its count is 3600 times
// larger.
constexpr double kPoundPerFootHour = kPoundPerFootSecond / kHour;
constexpr double kSlugPerFootSecond = kSlug / kFoot;

// Dynamic viscosity, in pascal seconds. The rhe measures its reciprocal, the fluidity.
constexpr Unit kDynamicViscosityUnits[] = {
    {{u"kpa*s", u"kn/m2*s"}, Times<1000>},
    {{u"pa*s", u"pas", u"n/m2*s", u"newton/m2*s", u"kg/m/s"}, AsTyped},
    {{u"p", u"poise", u"g/cm/s"}, Times<0.1>},
    {{u"cp", u"centipoise", u"mpa*s"}, Times<0.001>},
    {{u"lb/ft/s"}, Times<kPoundPerFootSecond>},
    {{u"lb/ft/h"}, Times<kPoundPerFootHour>},
    {{u"lbf/ft2*s", u"psf*s"}, AtLocalGravity<Psf>},
    {{u"lbf/in2*s", u"psi*s", u"reyn"}, AtLocalGravity<Psi>},
    {{u"slug/ft/s"}, Times<kSlugPerFootSecond>},
    {{u"poundal/ft2*s", u"poundal*s/ft2"}, Times<kPoundalPerSquareFoot>},
    {{u"rhe"}, [](double v, const State&) { return 1 / (v * 10); }},
};

void ListDynamicViscosity(double viscosity, const State& state, ResultList& out) {
  out.Decimal(viscosity / 1000, u"   kPa*s   [kN/m2*s]");
  out.Decimal(viscosity, u"   Pa*s   [N/m2*s, newton/m2*s , kg/m/s]");
  out.Decimal(viscosity / 0.1, u"   P   [poise, g/cm/s]");
  out.Decimal(viscosity / 0.001, u"   cP   [centipoise, mPa*s]");
  out.Fraction(viscosity / kPoundPerFootSecond, u"   lb/ft/s");
  out.Fraction(viscosity / kPoundPerFootHour, u"   lb/ft/h");
  // Table and listing must ask for the same gravity, or a typed psf*s would not come back as the
  // same number.
  out.Fraction(viscosity / Psf(state), u"   lbf/ft2*s  [psf*s]");
  out.Fraction(viscosity / Psi(state), u"   lbf/in2*s  [psi*s, reyn]");
  out.Fraction(viscosity / kSlugPerFootSecond, u"   slug/ft/s");
  out.Blank();
  // The inverse of the table's rhe formula, which has the same shape: 2 rhe becomes 1 / 20 = 0.05
  // Pa*s, and 1 / 0.05 / 10 gives 2 again.
  out.Decimal(1 / viscosity / 10, u"   rhe  (» 10/(Pa*s) )");
}

}  // namespace

std::vector<UnitBlock> DynamicViscosityBlocks() {
  return {{kDynamicViscosityUnits, ListDynamicViscosity}};
}

}  // namespace vardelo
