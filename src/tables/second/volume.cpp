/*
 * Converts volumes given as cubes of a length, as litres, as a depth of water over an acre or as
 * household measures, and lists each in related units. The litre block works in litres and the
 * others in cubic metres, so a lister must get the base that its own table produces. Cubes and
 * litres share the listing of imperial cubes. The household block prints a second reading when the
 * typed unit may also have been the cubic centimetre.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// Expects cubic metres. Lengths are cubed before the division, so a small difference in length
// counts three times: the US survey foot is longer than the international one by about two
// millionths, and its cube by about six.
void ListImperialCubes(double cubicMetres, ResultList& out) {
  out.Decimal(cubicMetres / std::pow(kMile, 3), u"   mi3  (cubic mile, Internat.)");
  out.Decimal(cubicMetres / std::pow(kSurveyMile, 3), u"   mi3  (US survey)");
  out.Decimal(cubicMetres / std::pow(kSeaMile, 3), u"   mi3  (nautical)");
  out.Decimal(cubicMetres / kCubicYard, u"   yd3  (cubic yard)");
  out.Decimal(cubicMetres / kCubicFoot, u"   ft3  (cubic foot)");
  out.Decimal(cubicMetres / std::pow(kSurveyFoot, 3), u"   ft3  (US survey)");
  out.Decimal(cubicMetres / kCubicInch, u"   in3  (cubic inch)");
  out.Decimal(cubicMetres / kCubicMil, u"   mil3");
}

// Cubes of a length, in cubic metres.
constexpr Unit kCubeUnits[] = {
    {{u"km3"}, Times<1e9>},
    {{u"hm3"}, Times<1e6>},
    {{u"dam3"}, Times<1000>},
    {{u"m3"}, AsTyped},
    {{u"dm3"}, Times<0.001>},
    {{u"cm3"}, Times<1e-6>},
    {{u"mm3"}, Times<1e-9>},
    {{u"mum3"}, Times<1e-18>},
    {{u"micron3", u"microns3"}, TimesPower<1e-6, 3>},
    {{u"nm3"}, Times<1e-27>},
    {{u"yd3", u"yard3"}, TimesPower<kYard, 3>},
    {{u"ft3", u"foot3", u"feet3"}, TimesPower<kFoot, 3>},
    {{u"in3", u"inch3"}, TimesPower<gInchInMetres, 3>},
    {{u"mil3"}, TimesPower<kMil, 3>},
};

// Multiplies where the table divides: 1 cm3 is stored as 1e-6 m3, and times 1e6 it is 1 again.
void ListCubes(double cubicMetres, const State&, ResultList& out) {
  out.Decimal(cubicMetres / 1e9, u"   km3");
  out.Decimal(cubicMetres / 1e6, u"   hm3");
  out.Decimal(cubicMetres / 1000, u"   dam3");
  out.Decimal(cubicMetres, u"   m3");
  out.Decimal(cubicMetres * 1000, u"   dm3  [L, l, liter]");
  out.Decimal(cubicMetres * 1e6, u"   cm3  [mL, ml, cc]");
  out.Decimal(cubicMetres * 1e9, u"   mm3  [muL, mul, microL, µl]");
  out.Decimal(cubicMetres * 1e18, u"   mum3  [micron3, µm3]");
  out.Decimal(cubicMetres * 1e27, u"   nm3");
  // The value is already in cubic metres and passes on unscaled, unlike in ListLitres.
  ListImperialCubes(cubicMetres, out);
}

// Volume, in litres.
constexpr Unit kLitreUnits[] = {
    {{u"l", u"litre", u"liter"}, AsTyped},
    {{u"hl", u"dl", u"cl", u"ml", u"nl", u"pl"}, PrefixStep},
    {{u"microl", u"mul"}, Times<1e-6>},
};

// Expects litres, so its cubic metre row divides by 1000, and 250 ml arrive as 0.25.
void ListLitres(double litres, const State&, ResultList& out) {
  out.Decimal(litres / 1000, u"   m3");
  out.Decimal(litres / 100, u"   hl");
  out.Decimal(litres, u"   l  [L, dm3]");
  out.Decimal(litres * 10, u"   dl");
  out.Decimal(litres * 100, u"   cl");
  out.Decimal(litres * 1000, u"   ml  [cm3, cc]");
  out.Decimal(litres * 1e6, u"   mul   [mul, microL, mm3, µl]");
  out.Decimal(litres * 1e9, u"   nl");
  out.Decimal(litres * 1e12, u"   pl");
  // ListImperialCubes needs cubic metres; without this division its rows would be a thousand times
  // too large.
  ListImperialCubes(litres / 1000, out);
}

// Twelve times kAcreInch to the last digit, so a foot of water is listed as 12 inches. A change to
// one of the two must be carried over to the other.
constexpr double kAcreFoot = 1233.48183072;
constexpr double kAcreInch = 102.79015256;

// A depth of water over an acre, in cubic metres. "inche" is what remains of "inches".
constexpr Unit kAcreDepthUnits[] = {
    {{u"acres foot", u"acre foot", u"acre-foot", u"acre-feet", u"acre-ft"}, Times<kAcreFoot>},
    {{u"acres inche", u"acre inch", u"acre inche", u"acre-inche", u"acre-inch", u"acre-in"},
     Times<kAcreInch>},
};

// One acre-foot gives 1233.48 m3, which is about 43560 cubic feet, the square feet in an acre at a
// depth of one foot.
void ListAcreDepths(double cubicMetres, const State&, ResultList& out) {
  out.Decimal(cubicMetres / kAcreFoot, u"   acre-ft  [acre-foot, acre-feet]");
  out.Decimal(cubicMetres / kAcreInch, u"   acre-in  [acre-inch, acre-inches]");
  out.Decimal(cubicMetres, u"   m3   [stere, s]");
  out.Decimal(cubicMetres / kCubicYard, u"   yd3  (cubic yard)");
  out.Decimal(cubicMetres / kCubicFoot, u"   ft3  (cubic foot, intern.)");
  out.Decimal(cubicMetres / 0.001, u"   l  [dm3]");
}

// A board one foot square and one inch thick holds 144 cubic inches, a twelfth of a cubic foot.
constexpr double kBoardFoot = 0.002359737;
// A US gallon of 231 cubic inches divided by its 128 fluid ounces gives exactly this number.
constexpr double kCubicInchesPerFluidOunce = 1.8046875;  // US
// About 29.57 ml. The cup and the tablespoon are derived from it, and the teaspoon from the same
// inch ratio, so these measures keep whole ratios to each other. As they are const and not
// constexpr, the table needs TimesComputed for them.
const double kFluidOunce = kCubicInch * kCubicInchesPerFluidOunce;
const double kCup = 8 * kFluidOunce;
const double kTablespoon = kFluidOunce / 2;
// A sixth of a fluid ounce, about 4.93 ml, so three teaspoons fill a tablespoon.
const double kTeaspoon = kCubicInch * (1.0 / 6 * kCubicInchesPerFluidOunce);

// The measures of kitchen and woodshed, in cubic metres.
constexpr Unit kHouseholdUnits[] = {
    {{u"ster", u"stere", u"stère"}, AsTyped},
    {{u"board foot", u"board feet", u"fbm"}, Times<kBoardFoot>},
    {{u"cup", u"tasse", u"tassen"}, TimesComputed<kCup>},
    {{u"fluid ounce", u"fl oz"}, TimesComputed<kFluidOunce>},
    {{u"tablespoon", u"tbs", u"essloeffel", u"esslöffel", u"el", u"cuillère à soupe",
      u"cuillères à soupe", u"cs"},
     TimesComputed<kTablespoon>},
    {{u"teaspoon", u"ts", u"teeloeffel", u"teelöffel", u"tl", u"cuillère à café",
      u"cuillères à café", u"cuillère à caffé", u"cuillères à caffé", u"cc"},
     TimesComputed<kTeaspoon>},
};

// Lists the value as the table converted it, where "cc" has been taken for the teaspoon, and goes
// back to the typed number only for the second reading at the end.
void ListHouseholdMeasures(double cubicMetres, const State& state, ResultList& out) {
  out.Decimal(cubicMetres / kAcreFoot, u"   acre-ft  [acre foot]");
  out.Decimal(cubicMetres / kCubicYard, u"   yd3  (cubic yard)");
  out.Decimal(cubicMetres / kCubicFoot, u"   ft3  (cubic foot, intern.)");
  out.Decimal(cubicMetres / kBoardFoot, u"   fbm   [board foot]");
  out.Fraction(cubicMetres / kCubicInch, u"   in3  (cubic inch)");
  out.Fraction(cubicMetres / kCup, u"   cup   [Tasse]");
  out.Fraction(cubicMetres / kFluidOunce, u"   fl oz   [fluid ounce]");
  out.Fraction(cubicMetres / kTablespoon,
               u"   tablespoon   [tbs, Esslöffel, el, cuillère à soupe, c.s.]");
  out.Fraction(cubicMetres / kTeaspoon,
               u"   teaspoon   [ts, Teelöffel, tl, cuillère à café, c.c.]");
  out.Decimal(cubicMetres, u"   m3   [stere, s]");
  out.Decimal(cubicMetres / 0.001, u"   l  [dm3]");
  out.Decimal(cubicMetres / 1e-6, u"   ml   [cm3, cc]");

  // "c.c." is the French teaspoon; without its points it may be the cubic centimetre too.
  if (!Contains(ToLower(state.typedText), u"cc")) return;
  // The converted value is of no use here, because it has been multiplied by the teaspoon. With "2
  // cc" the rows above show 2 teaspoons, about 9.86 ml, and the rows below start again from the
  // typed 2 and give 2 cc, 0.002 l and 2e-6 m3.
  const double cubicCentimetres = state.gValue1();
  out.Separator();
  out.Decimal(cubicCentimetres, u"   cc   [cm3, ml]");
  out.Decimal(cubicCentimetres * 0.001, u"   l  [dm3]");
  out.Decimal(cubicCentimetres * 1e-6, u"   m3   [stere, s]");
}

}  // namespace

std::vector<UnitBlock> VolumeBlocks() {
  return {
      {kCubeUnits, ListCubes},
      {kLitreUnits, ListLitres},
      {kAcreDepthUnits, ListAcreDepths},
      {kHouseholdUnits, ListHouseholdMeasures},
  };
}

}  // namespace vardelo
