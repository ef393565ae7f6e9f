/*
 * Brings a kinematic viscosity to square metres per second and lists it in metric and imperial
 * units. The unit table multiplies by the size of the typed unit and the listing divides by it, so
 * the two must agree on every size.
 */
#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// Kinematic viscosity, in square metres per second.
constexpr Unit kViscosityUnits[] = {
    {{u"m2/s", u"m2s"}, AsTyped},
    {{u"st", u"stoke", u"cm2/s"}, Times<1e-4>},
    {{u"cst", u"centistoke"}, Times<1e-6>},
    {{u"ft2/s"}, TimesPower<kFoot, 2>},
    {{u"ft2/h", u"ft2h"}, [](double v, const State&) { return v * kSquareFoot / kHour; }},
    {{u"in2/s"}, TimesPower<gInchInMetres, 2>},
};

void ListViscosity(double viscosity, const State&, ResultList& out) {
  out.Decimal(viscosity, u"   m2/s");
  out.FractionLine(viscosity, u"   m2/s");
  // A stokes is one square centimetre per second, so this number returns on the St line: 0.0001
  // m2/s is 1 cm2/s, 1 St and 100 cSt.
  out.Fraction(viscosity / 1e-4, u"   cm2/s");
  out.Fraction(viscosity / kSquareFoot, u"   ft2/s");
  out.Fraction(viscosity / kSquareFoot * kHour, u"   ft2/h");
  out.Fraction(viscosity / kSquareInch, u"   in2/s");
  out.Fraction(viscosity / 1e-4, u"   St   [stoke]  (kinematic viscosity)");
  out.Fraction(viscosity / 1e-6, u"   cSt   [centistoke]");
}

}  // namespace

std::vector<UnitBlock> ViscosityBlocks() { return {{kViscosityUnits, ListViscosity}}; }

}  // namespace vardelo
