/*
 * Converts metric and astronomical lengths to metres and lists them in units that suit their size.
 * Great distances, everyday lengths and small ones have a row of words and a lister each, and
 * those listers take metres. The parsec keeps its typed number, because its abbreviation also
 * means picocoulomb, and goes on to ListDistance after that reading. Small lengths may get an
 * extra line with a nearby round size in inches or mils.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

constexpr double kParsec = 3.085678e16;             // m
constexpr double kLightYear = 9.46073e15;           // m
constexpr double kAstronomicalUnit = 1.4959787e11;  // m

// Great distances, in metres.
constexpr Unit kDistanceUnits[] = {
    {{u"light year", u"années lumière", u"année lumière", u"lichtjahren", u"lichtjahr",
      u"lichtjahre", u"al", u"lj", u"ly"},
     Times<kLightYear>},
    {{u"ua", u"au", u"ae"}, Times<kAstronomicalUnit>},
    {{u"km"}, Times<1000>},
};

void ListInMiles(double metres, ResultList& out) {
  out.Decimal(metres / kMile, u"   mile");
  out.Decimal(metres / kSurveyMile, u"   mile  (US survey)");
  out.Decimal(metres / kSeaMile, u"   sea mile   (nautical)");
}

void ListDistance(double metres, const State&, ResultList& out) {
  // The bound is strict and compares the signed value: 10 km shows no astronomical lines, 11 km
  // does, and a negative distance never does.
  if (metres > 10000) {
    out.Decimal(metres / kParsec, u"   pc    [parsec]");
    out.Decimal(metres / kLightYear, u"   ly    [light year]");
    out.Decimal(metres / kLightYear, u"   al    [années lumière]");
    out.Decimal(metres / kLightYear, u"   lj    [Lichtjahr]");
    out.Decimal(metres / kAstronomicalUnit, u"   AU    (astron. unit)");
    out.Decimal(metres / kAstronomicalUnit, u"   UA    (unité astronomique)");
    out.Decimal(metres / kAstronomicalUnit, u"   AE    (astron. Einheit)");
  }
  out.Decimal(metres / 1000, u"   km");
  out.Decimal(metres, u"   m");
  ListInMiles(metres, out);
}

// The parsec, whose "sec" the parser shortens, is first read as the picocoulomb.
constexpr Unit kParsecUnits[] = {
    {{u"pars", u"pc"}, AsTyped},
};

// The number is taken as pC first, then multiplied by kParsec for the second reading: 1 gives
// 1e-12 coulomb, then about 3.26 ly.
void ListPicocoulombsAndParsecs(double value, const State& state, ResultList& out) {
  out.Decimal(value / 1e12, u"   coulomb   [C, coul, ampere*s, A*s]");
  out.Decimal(value, u"   pC");
  out.Separator();
  ListDistance(value * kParsec, state, out);
}

// Everyday lengths, in metres.
constexpr Unit kMetreUnits[] = {
    {{u"hm"}, Times<100>},
    {{u"dam"}, Times<10>},
    {{u"m"}, AsTyped},
    {{u"dm"}, Times<0.1>},
};

void ListMetres(double metres, const State&, ResultList& out) {
  out.Decimal(metres * 0.001, u"   km");
  out.Decimal(metres * 0.01, u"   hm");
  out.Decimal(metres * 0.1, u"   dam");
  out.Decimal(metres, u"   m");
  out.Decimal(metres * 10, u"   dm");
  out.Decimal(metres * 100, u"   cm");
  out.Decimal(metres * 1000, u"   mm");
  ListInMiles(metres, out);
  out.Decimal(metres / kYard, u"   yd  [yard]");
  out.Decimal(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Decimal(metres / kSurveyFoot, u"   ft  (US survey)");
  out.Decimal(metres / gInchInMetres, u"   in  [inch, Zoll, pouce]");
}

// Small lengths, in metres.
constexpr Unit kSmallLengthUnits[] = {
    {{u"cm"}, Times<0.01>},
    {{u"mm"}, Times<0.001>},
    {{u"mum", u"micron"}, Times<1e-6>},
    {{u"nm"}, Times<1e-9>},
    {{u"ao", u"å", u"angstrom"}, Times<1e-10>},
    {{u"pm"}, Times<1e-12>},
    {{u"fm", u"fermi"}, Times<1e-15>},
};

void HintNearestSixteenthInch(double inches, ResultList& out) {
  // Rounds to a whole number of sixteenths: 1 cm is 0.3937 in, or 6.3 sixteenths, which becomes
  // 6/16 = 0.375 in, shown as 9.525 mm. An exact hit needs no hint and returns.
  const double nearest = std::rint(inches * 16) / 16;
  if (nearest == inches) return;
  out.Line(u"  ( ", DecimalText{nearest * gInchInMetres * 1000}, u" mm = ", FractionText{nearest},
           u"   in  [inch, Zoll, pouce] )");
}

void HintNearestTenthMil(double inches, ResultList& out) {
  // Rounds to tenths of a mil: 0.1 mm is 3.937 mil and becomes 3.9.
  const double mils = std::rint(inches * 1000 * 10) / 10;
  if (mils / 1000 == inches) return;
  // A mil is to the inch as a millimetre is to the metre, so the factors of 1000 cancel: 3.9 mil *
  // 0.0254 = 0.09906 mm.
  const double millimetres = mils * gInchInMetres;
  out.Line(u"  ( ", DecimalText{millimetres}, u" mm = ", FractionText{mils}, u"   mil )");
  out.Line(u"  ( ", DecimalText{millimetres * 1000}, u" µm = ", FractionText{mils}, u"   mil )");
}

void ListSmallLength(double metres, const State&, ResultList& out) {
  const double inches = metres / gInchInMetres;
  out.Decimal(metres, u"   m");
  out.Decimal(metres * 100, u"   cm");
  out.Decimal(metres * 1000, u"   mm");
  out.Decimal(metres * 1e6, u"   mum  [micron, µm]");
  out.Decimal(metres * 1e9, u"   nm");
  out.Decimal(metres * 1e10, u"   Ao  [angstrom, Å]");
  out.Decimal(metres * 1e12, u"   pm");
  out.Decimal(metres * 1e15, u"   fm  [fermi]");
  out.Fraction(metres / kYard, u"   yd  [yard]");
  out.Fraction(metres / kFoot, u"   ft  [foot, Fuss, pied]");
  out.Decimal(metres / kSurveyFoot, u"   ft  (US survey)");
  out.Fraction(inches, u"   in  [inch, Zoll, pouce, '']");
  // Above 1.4 mm the nearest sixteenth is at least 1/16, so this hint never shows 0. Its range and
  // that of the mil hint don't overlap, so at most one of the two appears.
  if (metres > 0.0014 && metres < 1) HintNearestSixteenthInch(inches, out);
  out.Fraction(metres / kMil, u"   mil");
  if (metres > 1e-6 && metres < 0.001) HintNearestTenthMil(inches, out);
  out.Fraction(metres / 2.54e-8, u"   microinch");
}

}  // namespace

std::vector<UnitBlock> MetricLengthBlocks() {
  return {
      {kDistanceUnits, ListDistance},
      {kParsecUnits, ListPicocoulombsAndParsecs},
      {kMetreUnits, ListMetres},
      {kSmallLengthUnits, ListSmallLength},
  };
}

}  // namespace vardelo
