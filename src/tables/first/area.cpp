/*
 * Converts areas to square metres and lists them in one of two ways. The block of the typed word
 * decides which: squares of lengths get a plain decimal list, areas with names of their own get a
 * list that favours fractions and adapts to the size. Both listings divide the same base value, so
 * a factor used on the way in should be matched by its divisor on the way out.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// A mil is a thousandth of an inch, so its square is a millionth of a square inch. It is a named
// object because TimesComputed takes its factor by reference.
const double kSquareMil = kSquareInch * 1e-6;

// Area, in square metres.
constexpr Unit kSquareUnits[] = {
    {{u"km2"}, Times<1e6>},
    {{u"hm2"}, Times<1e4>},
    {{u"dam2"}, Times<100>},
    {{u"m2"}, AsTyped},
    {{u"dm2"}, Times<0.01>},
    {{u"cm2"}, Times<1e-4>},
    {{u"mm2"}, Times<1e-6>},
    {{u"mum2", u"micron2", u"microns2"}, TimesPower<1e-6, 2>},
    {{u"nm2"}, Times<1e-18>},
    {{u"yd2", u"yard2"}, TimesPower<kYard, 2>},
    {{u"ft2", u"foot2", u"feet2"}, TimesPower<kFoot, 2>},
    {{u"in2", u"inch2"}, TimesPower<gInchInMetres, 2>},
    {{u"mil2"}, TimesComputed<kSquareMil>},
};

void ListSquares(double area, const State&, ResultList& out) {
  out.Decimal(area / 1e6, u"   km2");
  out.Decimal(area / 1e4, u"   hm2");
  out.Decimal(area / 100, u"   dam2");
  out.Decimal(area, u"   m2");
  out.Decimal(area * 100, u"   dm2");
  out.Decimal(area * 1e4, u"   cm2");
  out.Decimal(area * 1e6, u"   mm2");
  // The same power that TimesPower multiplies by on the way in. A literal 1e-12 could differ from
  // it in the last digit.
  out.Decimal(area / std::pow(1e-6, 2), u"   mum2  [micron2, µm2]");
  out.Decimal(area * 1e18, u"   nm2");
  out.Decimal(area / std::pow(kMile, 2), u"   mi2  (sq. mile, Internat.)");
  out.Decimal(area / kSquareYard, u"   yd2  (sq. yard)");
  out.Decimal(area / kSquareFoot, u"   ft2  (sq. foot)");
  out.Decimal(area / kSquareInch, u"   in2  (sq. inch)");
  out.Decimal(area / kSquareMil, u"   mil2");
}

// The area of a circle one mil across: pi / 4 times the square of 2.54e-5 m.
constexpr double kCircularMil = 5.067075e-10;  // m2
constexpr double kDarcy = 9.869233e-13;        // m2
constexpr double kBarn = 1e-28;                // m2

// 43560 square feet, with the foot taken as 12 inches: about 4046.856 m2.
const double kAcre = std::pow(12 * gInchInMetres, 2) * 43560;  // m2
// 36 sections of one square mile each.
const double kTownship = std::pow(kMile, 2) * 36;              // m2

// `count` is how many of the unit make an acre: 160 square rods do, so one is about 25.293 m2.
template <auto count>
double PerAcre(double value, const State&) {
  // The bracket divides first, as the divisors in ListNamedAreas do. Multiplying by the acre
  // before dividing could change the last digit, and with it whether a fraction is shown.
  return value * (kAcre / count);
}

// The areas that have names of their own, in square metres.
constexpr Unit kNamedAreaUnits[] = {
    {{u"township"}, TimesComputed<kTownship>},
    {{u"stion"}, TimesPower<kMile, 2>},  // "section", after the parser has shortened its "sec".
    {{u"ha", u"hektar", u"hectare", u"hektare"}, Times<1e4>},
    {{u"ar", u"are", u"aren"}, Times<100>},
    {{u"ca", u"centare"}, AsTyped},
    {{u"acre"}, PerAcre<1>},
    {{u"rood"}, PerAcre<4>},
    {{u"chain2"}, PerAcre<10>},
    {{u"rod2", u"perche2", u"perch2"}, PerAcre<160>},
    {{u"link2"}, PerAcre<1e5>},
    {{u"circular mil", u"circ mil"}, Times<kCircularMil>},
    {{u"darcy"}, Times<kDarcy>},
    {{u"barn"}, Times<kBarn>},
    {{u"fm2"}, Times<1e-30>},
};

void ListNamedAreas(double area, const State&, ResultList& out) {
  // The large units appear only above 1 m2 and the tiny ones only below it; at exactly 1 m2 both
  // groups are left out. One acre, about 4047 m2, thus gets townships but no barns, while zero and
  // negative areas get the tiny units.
  if (area > 1) {
    out.Fraction(area / kTownship, u"   township");
    out.Fraction(area / std::pow(kMile, 2), u"   mi2  [sq. mile, section]");
    out.Decimal(area / 1e6, u"   km2");
  }
  out.Fraction(area / 1e4, u"   ha  [hectare, hm2]");
  out.Fraction(area / kAcre, u"   acre");
  out.Fraction(area / 100, u"   a  [ar, are, dam2]");
  out.Fraction(area / (kAcre / 4), u"   rood   (GB)");
  out.Fraction(area / (kAcre / 10), u"   chain2   (Gunter)");
  out.Fraction(area / (kAcre / 160), u"   rod2  [sq. rod, perche2]");
  out.Decimal(area, u"   m2  [ca, centare]");
  out.Fraction(area / kSquareYard, u"   yd2  (sq. yard)");
  out.Fraction(area / kSquareFoot, u"   ft2  (sq. foot)");
  out.Fraction(area / (kAcre / 1e5), u"   link2  (Gunter)");
  out.Fraction(area / kSquareInch, u"   in2  (sq. inch)");
  out.Decimal(area * 1e4, u"   cm2");
  out.Fraction(area / kCircularMil, u"   circ mil  [circular mil]");
  out.Fraction(area / std::pow(kMil, 2), u"   mil2");
  out.Decimal(area * 1e12, u"   mum2  [micron2, µm2]");
  out.Fraction(area / kDarcy, u"   darcy");
  if (area < 1) {
    out.Decimal(area * 1e18, u"   nm2");
    out.Fraction(area / kBarn, u"   barn");
    out.Decimal(area * 1e30, u"   fm2");
  }
}

}  // namespace

std::vector<UnitBlock> AreaBlocks() {
  return {
      {kSquareUnits, ListSquares},
      {kNamedAreaUnits, ListNamedAreas},
  };
}

}  // namespace vardelo
