/*
 * Reads yards, feet, inches, chains, links and older measures and lists what they come to in other
 * units. ImperialLengthBlocks pairs rows of unit words with listers, and a row's conversion turns
 * the typed number into the amount its lister takes. Where a word or mark has more than one
 * meaning, the number stays as typed and the lister prints the readings in turn. Feet and the
 * apostrophe may carry a second number, which their listers take from State.
 */
#include "families/listers.h"
#include "numeric/measures.h"
#include "tables/common/breakdown.h"
#include "tables/common/readings.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// The yard, in metres.
constexpr Unit kYardUnits[] = {
    {{u"yard", u"yd"}, Times<kYard>},
};

void ListYards(double metres, const State&, ResultList& out) {
  out.Fraction(metres / kMile, u"   mile");
  out.Decimal(metres / 1000, u"   km");
  out.Decimal(metres, u"   m");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Decimal(metres / 0.01, u"   cm");
  out.Decimal(metres / 0.001, u"   mm");
  out.Fraction(metres / gInchInMetres, u"   in  [inch, Zoll, pouce]");
}

// A foot may be international or US survey, and inches may follow it: "6 ft 2 in".
constexpr Unit kFootUnits[] = {
    {{u"foot", u"feet", u"ft", u"pied", u"fus"}, AsTyped},
};

// One way to read the foot: its length, the rival foot for the comparison line, and the labels
// that go with them. ListFootReading takes what differs between the two readings from here.
struct FootReading {
  double metres;
  double otherFootInMetres;
  TextView beforeInches;
  TextView label;
  TextView otherFootLabel;
  TextView inchLabel;
};

constexpr FootReading kInternationalFeet = {
    .metres = kFoot,
    .otherFootInMetres = kSurveyFoot,
    .beforeInches = u" ft  ",
    .label = u"   ft  [foot, Fuss, pied, ']",
    .otherFootLabel = u"   ft  (US survey)",
    .inchLabel = u"   in  [inch, Zoll, pouce, '']",
};

constexpr FootReading kSurveyFeet = {
    .metres = kSurveyFoot,
    .otherFootInMetres = kFoot,
    .beforeInches = u" ft  (US survey)  ",
    .label = u"   ft  (US survey)",
    .otherFootLabel = u"   ft  (Int.)",
    .inchLabel = u"   in  [inch, Zoll, pouce]",
};

// Decides whether a compound line is shown, not whether the inches count: they are in the sum
// either way. It accepts in or inch by the first letter, and the double apostrophe.
bool InchesAreMarked(const State& state) {
  return state.gUnit2().starts_with(u'i') || state.gUnit2().starts_with(u"''");
}

// The `inches` count with `sign` already, which the line of feet and inches writes once, in front.
// Returns the length in metres.
double ListFootReading(const FootReading& foot, double feet, double inches,
                       const CompoundSign& sign, const State& state, ResultList& out) {
  // For 6 ft 2 in this is 6 * 0.3048 + 2 * 0.0254 = 1.8796 m in the international reading. The
  // lines below divide that total, giving 6.1667 ft and 74 in.
  const double metres = feet * foot.metres + inches * gInchInMetres;
  if (InchesAreMarked(state)) {
    out.Line(MinusIf(sign.negative), DecimalText{sign.Shown(feet)}, foot.beforeInches,
             FractionText{sign.Shown(inches)}, u" in");
  }
  out.Decimal(metres / foot.metres, foot.label);
  out.Fraction(metres / foot.otherFootInMetres, foot.otherFootLabel);
  out.Fraction(metres / gInchInMetres, foot.inchLabel);
  out.Decimal(metres, u"   m");
  out.Decimal(metres * 100, u"   cm");
  out.Decimal(metres * 1000, u"   mm");
  return metres;
}

void ListInLongerUnits(double metres, ResultList& out) {
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kMile, u"   mile");
  out.Fraction(metres / kSurveyMile, u"   mile  (US survey)");
  out.Fraction(metres / kSeaMile, u"   sea mile   (nautical, Int.)");
  out.Decimal(metres / 1000, u"   km");
}

// The number after the feet, unless its word can be none of inch, pouce and Zoll.
double InchesAfterFeet(const State& state) {
  // A small letter other than i, p or z starts some other word, so the number counts as 0 inches:
  // 6 ft 2 in gives 2, while 6 ft 2 m gives 0. A mark such as '' is no small letter and lets the
  // number through.
  const char16_t initial = CharAt(state.gUnit2(), 0);
  return IsSmallLetter(initial) && !Contains(u"ipz", initial) ? 0 : state.gValue2();
}

void ListFeet(double feet, const State& state, ResultList& out) {
  // The inches must take the sign of the feet before they are added. Otherwise -6 ft 2 in would
  // come to -5 ft 10 in.
  const CompoundSign sign(feet, state);
  const double inches = sign.Of(InchesAfterFeet(state));
  const double metres = ListFootReading(kInternationalFeet, feet, inches, sign, state, out);
  ListInLongerUnits(metres, out);
  out.Separator();
  const double surveyMetres = ListFootReading(kSurveyFeet, feet, inches, sign, state, out);
  ListInLongerUnits(surveyMetres, out);
}

// The apostrophe marks feet or minutes, so the number after it is inches or seconds.
constexpr Unit kApostropheUnits[] = {
    {{u"'"}, AsTyped},
};

void ListFeetAndMinutes(double value, const State& state, ResultList& out) {
  const CompoundSign sign(value, state);
  const double inchesOrSeconds = sign.Of(state.gValue2());
  ListFootReading(kInternationalFeet, value, inchesOrSeconds, sign, state, out);
  out.Separator();
  ListFootReading(kSurveyFeet, value, inchesOrSeconds, sign, state, out);
  out.Separator();

  // 5' 30'' gives 5.5 minutes, which the lines below show as 0.091667 degrees and then again as
  // minutes and hours of time.
  const double minutes = value + inchesOrSeconds / 60;
  if (InchesAreMarked(state)) {
    out.Line(MinusIf(sign.negative), u"0 °  ", DecimalText{sign.Shown(value)}, u" '  ",
             DecimalText{sign.Shown(inchesOrSeconds)}, u" ''");
  }
  out.Decimal(minutes / 60, u"   °  [deg]");
  out.Decimal(minutes, u"   '");
  out.Fraction(Radians(minutes / 60), u"   rad");
  out.Separator();
  out.Decimal(minutes, u"   '   [min, minute]");
  out.Decimal(minutes / 60, u"   h   [hr, hour, Stunde, heure]");
}

// Length, in inches.
constexpr Unit kInchUnits[] = {
    {{u"inch", u"inche", u"in", u"pouce", u"zoll"}, AsTyped},
    {{u"muin", u"muinch", u"muinche", u"microinch", u"microinche"}, Over<1e6>},
};

// Takes inches, so 500 microinches arrive as 0.0005. The bare factors are one inch in the unit of
// the line: 2.54e-5 km, 2.54 cm, 25.4 mm.
void ListInches(double inches, const State&, ResultList& out) {
  out.Fraction(inches * gInchInMetres / kMile, u"   mile");
  out.Decimal(inches * 2.54e-5, u"   km");
  out.Decimal(inches * gInchInMetres, u"   m");
  out.Decimal(inches * (gInchInMetres / kYard), u"   yd  [yard]");
  out.Fraction(inches * (gInchInMetres / kFoot), u"   ft  [foot, Fuss, pied]");
  out.Decimal(inches * 2.54, u"   cm");
  out.Decimal(inches * 25.4, u"   mm");
  out.Decimal(inches * 25400, u"   mum  [micron, µm]");
  out.Fraction(inches, u"   in  [inch, Zoll, pouce, '']");
  out.Decimal(inches * 1000, u"   mil");
  out.Decimal(inches * 1e6, u"   microinch   [muin, µin]");
}

// Two apostrophes mark inches or seconds of arc.
constexpr Unit kDoubleApostropheUnits[] = {
    {{u"''"}, AsTyped},
};

// The inch reading comes first, then the same number as an angle: 90'' is 1.5' or 0.025 degrees.
void ListInchesAndArcSeconds(double value, const State& state, ResultList& out) {
  ListInches(value, state, out);
  out.Separator();
  out.Decimal(value / 60, u"   '");
  out.Decimal(value, u"   ''");
  out.Decimal(value / 3600, u"   °  [deg]");
  out.Fraction(Radians(value / 3600), u"   rad");
}

// The surveyor's chain has a hundred links, and is Ramsden's of 100 feet or Gunter's of 66.
constexpr Unit kChainUnits[] = {
    {{u"chain", u"ch"}, AsTyped},
};
constexpr Unit kLinkUnits[] = {
    {{u"link", u"lk"}, AsTyped},
};

// The second argument is the length of one chain in feet, so 2 chains are listed as 200 ft and
// then as 132 ft.
void ListChains(double chains, const State&, ResultList& out) {
  ListImperialLengths(chains, 100, out);
  ListImperialLengths(chains, 66, out);
}

// A link is a hundredth of its chain, hence 1 ft and 0.66 ft, in the same order as in ListChains.
void ListLinks(double links, const State&, ResultList& out) {
  ListImperialLengths(links, 1, out);
  ListImperialLengths(links, 0.66, out);
}

// The old measures, and those of the printer, in feet.
constexpr Unit kOldMeasureUnits[] = {
    {{u"cable", u"cable length"}, Sized<720>},
    {{u"fur", u"furlong"}, Sized<660>},
    {{u"skein"}, Sized<360>},
    {{u"rope"}, Sized<20>},
    {{u"rd", u"rod", u"pole", u"perch", u"perche"}, Sized<16.5>},
    {{u"fath", u"fathom"}, Sized<6>},
    {{u"ell"}, Sized<3.75>},
    {{u"pace"}, Sized<2.5>},
    {{u"cubit"}, Sized<1.5>},
    {{u"span", u"quarter"}, Sized<0.75>},
    {{u"hand", u"main"}, Sized<1.0 / 3>},
    {{u"palm"}, Sized<0.25>},
    {{u"pica"}, Sized<1 / 72.27>},
    {{u"line", u"ligne", u"linie", u"linien"}, Sized<1.0 / 144>},
    {{u"point", u"punkt", u"punkte"}, Sized<1 / 867.24>},
};

}  // namespace

// A row's conversion and its lister must agree on the unit passed between them. Yards paired with
// ListFeet, say, would have their metres read as feet.
std::vector<UnitBlock> ImperialLengthBlocks() {
  return {
      {kYardUnits, ListYards},
      {kFootUnits, ListFeet},
      {kApostropheUnits, ListFeetAndMinutes},
      {kInchUnits, ListInches},
      {kDoubleApostropheUnits, ListInchesAndArcSeconds},
      {kChainUnits, ListChains},
      {kLinkUnits, ListLinks},
      {kOldMeasureUnits, ListFamilyMember<ListImperialLengths>},
  };
}

}  // namespace vardelo
