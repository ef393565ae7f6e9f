/*
 * Converts masses and lists them along three routes. Units known to a single system go to a family
 * lister as a count and a size. Pounds, hundredweights and carats have more than one meaning, so
 * their tables keep the typed count and their listers go through the readings with a size for
 * each. The remaining units are reduced to grams, and for the symbols t, kg and mg the listing
 * adds a second reading as magnetic flux density.
 */
#include "families/listers.h"
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// A mass that one system alone knows is listed in every unit of that system.

// In troy pounds.
constexpr Unit kTroyUnits[] = {
    {{u"pennyweight", u"dwt"}, Sized<1.0 / 240>},
    {{u"scruple", u"s ap"}, Sized<1.0 / 288>},
    {{u"grain", u"gr"}, Sized<1.0 / 5760>},
};

// In avoirdupois pounds.
constexpr Unit kAvoirdupoisUnits[] = {
    {{u"wey"}, Sized<252>},
    {{u"cental"}, Sized<100>},
    {{u"slug", u"geepound"}, Sized<kSlugInPounds>},
    {{u"stone"}, Sized<14>},
};

// In kilograms.
constexpr Unit kMetricMassUnits[] = {
    {{u"quintal"}, Sized<100>},
    {{u"gamma"}, Sized<1e-9>},
};

constexpr Unit kPoundUnits[] = {
    {{u"pound", u"livre", u"pfund", u"lb"}, AsTyped},
};

// The word does not say which pound is meant, so the same count is listed as avoirdupois and then
// as troy pounds. The size 1 stands for one pound of the lister's own system.
void ListPounds(double pounds, const State&, ResultList& out) {
  ListAvoirdupoisMasses(pounds, 1, out);
  ListTroyMasses(pounds, 1, out);
}

constexpr Unit kShortHundredweightUnits[] = {
    {{u"short cwt"}, AsTyped},
};

void ListShortHundredweights(double hundredweights, const State&, ResultList& out) {
  ListAvoirdupoisMasses(hundredweights, 100, out);
}

constexpr Unit kHundredweightUnits[] = {
    {{u"hundredweight", u"cwt"}, AsTyped},
};

// Reads the count first with 112 pounds and then with 100, so 2 cwt is listed as 224 lb and again
// as 200 lb.
void ListLongAndShortHundredweights(double hundredweights, const State& state, ResultList& out) {
  ListAvoirdupoisMasses(hundredweights, 112, out);
  ListShortHundredweights(hundredweights, state, out);
}

// The metric carat, the carat of 1877, or the fineness of gold.
constexpr Unit kCaratUnits[] = {
    {{u"carat", u"karat", u"ct"}, AsTyped},
};

// Takes the size as a parameter because the two carats differ. The limit of 10 kg is turned into a
// count of carats: 10 / 0.0002 = 50000 for the metric carat and about 48709 for that of 1877.
void ListCaratMass(double carats, double caratInKilograms, TextView label, ResultList& out) {
  // Above 10 kg the lister has no carat row of its own.
  if (carats > 10 / caratInKilograms) out.Line(carats, label);
  ListMetricMasses(carats, caratInKilograms, out);
}

void ListCarats(double carats, const State&, ResultList& out) {
  ListCaratMass(carats, 0.0002, u"   carat   [ct]", out);
  ListCaratMass(carats, 0.0002053, u"   carat   [ct]   (1877)", out);

  constexpr double kPureGold = 24;
  // Fineness counts parts out of 24, so a larger number can only be a mass and the listing ends
  // here. Exactly 24 still passes and gives 1000 o/oo, and 18 gives 750.
  if (carats > kPureGold) return;
  out.Fraction(carats, u"   carat");
  out.Fraction(carats / kPureGold * 1000, u"   o/oo Au   ( g Au / kg metal)");
}

// In grams.
constexpr double kHyle = 1e7;
// A hundred kilograms in grams; the Zentner below is half of it.
constexpr double kDoppelzentner = 100000;
constexpr double kZentner = 50000;
constexpr double kGran = 0.07292448;
constexpr double kMite = 0.003239946;
// The dalton is the atomic mass unit, here in the value of 1986 that its keyword lists.
constexpr double kAtomicMassUnit = 1.6605402e-24;

// The mass that a kilogram-force, at the local gravity, accelerates by 1 m/s2.
double Hyl(const State& state) { return state.gLocalGravity * 1000; }

// Holds the rows common to the plain gram listing and the one with teslas. Input must be in grams,
// so sizes known in kilograms are multiplied by 1000 first.
void ListDownToNanograms(double grams, const State& state, ResultList& out) {
  out.Fraction(grams / kHyle, u"   hyle");
  out.Fraction(grams / 1e6, u"   t  [tonne]  (metric ton)");
  out.Fraction(grams / kDoppelzentner, u"   Doppelzentner");
  out.Fraction(grams / kZentner, u"   Zentner");
  out.Decimal(grams / 1000, u"   kg");
  out.FractionLine(grams / 1000, u"   kg");
  out.Fraction(grams / (gPoundInKilograms * 1000), u"   lb");
  // The only row here that depends on the State: at 9.80665 m/s2 a hyl is 9806.65 g.
  out.Fraction(grams / Hyl(state), u"   hyl");
  out.Decimal(grams, u"   g  [gm, gram, Gramm, gramme]");
  out.FractionLine(grams, u"   g");
  out.Fraction(grams / 0.2, u"   carat  [Karat]");
  out.Fraction(grams / kGran, u"   Gran");
  out.Fraction(grams / kMite, u"   mite");
  out.Fraction(grams / 0.001, u"   mg");
  out.Fraction(grams / 1e-6, u"   mug  [microg, µg]");
  out.Fraction(grams / 1e-9, u"   ng");
}

// Mass, in grams.
constexpr Unit kGramUnits[] = {
    {{u"hyle"}, Times<kHyle>},
    {{u"tonne", u"tonnen"}, Times<1e6>},
    {{u"doppelzentner"}, Times<kDoppelzentner>},
    {{u"zentner"}, Times<kZentner>},
    {{u"kilo", u"kilogram", u"kilogramm", u"kilogramme", u"kilograme"}, Times<1000>},
    {{u"hyl"}, AtLocalGravity<Hyl>},
    {{u"gm", u"gms", u"gram", u"gramme", u"gramm"}, AsTyped},
    {{u"dg"}, Times<0.1>},
    {{u"gran"}, Times<kGran>},
    {{u"cg"}, Times<0.01>},
    {{u"mite"}, Times<kMite>},
    {{u"mug", u"microg"}, Times<1e-6>},
    {{u"ng"}, Times<1e-9>},
    {{u"pg"}, Times<1e-12>},
    {{u"u", u"dalton"}, Times<kAtomicMassUnit>},
};

// Adds the picogram and atomic rows, which the listing with teslas leaves out.
void ListGrams(double grams, const State& state, ResultList& out) {
  ListDownToNanograms(grams, state, out);
  out.Fraction(grams / 1e-12, u"   pg");
  out.Fraction(grams / kAtomicMassUnit, u"   u");
  out.Fraction(grams / kAtomicMassUnit, u"   dalton  [u  (AME)]");
}

// The two values are separate readings of one typed number, not a conversion of mass into flux
// density. The caller works out teslas, because the way back from grams depends on the typed
// symbol.
void ListGramsAndTeslas(double grams, double teslas, const State& state, ResultList& out) {
  ListDownToNanograms(grams, state, out);
  out.Separator();
  out.Decimal(teslas, u"   tesla   [T, Wb/m2, V*s/m2, kg/s2/a]");
  out.Decimal(teslas / (kGauss * 1000), u"   kGs    [kgauss, kG]");
  out.Decimal(teslas / kGauss, u"   Gs    [gauss, G]");
  out.Decimal(teslas / (kGauss * 0.001), u"   mGs    [mgauss, mG]");
}

// Three symbols of a mass, in grams, are also those of a magnetic flux density.
constexpr Unit kTonneOrTeslaUnits[] = {
    {{u"t"}, Times<1e6>},
};

void ListTonnesAndTeslas(double grams, const State& state, ResultList& out) {
  // Dividing by 1e6 undoes the tonne conversion and restores the typed number: 3 t arrives as 3e6
  // g and is also read as 3 T.
  ListGramsAndTeslas(grams, grams / 1e6, state, out);
}

constexpr Unit kGramOrGaussUnits[] = {
    {{u"kg"}, Times<1000>},
    {{u"mg"}, Times<0.001>},
};

void ListGramsAndGauss(double grams, const State& state, ResultList& out) {
  // The kilo or milli already in grams applies equally to gauss, so multiplying by the size of a
  // gauss is enough. For 2 kg grams is 2000, which is 2000 Gs or 0.2 T.
  ListGramsAndTeslas(grams, grams * kGauss, state, out);
}

}  // namespace

// A table of Sized units must stay with the lister of its own system, since 1/240 is a pennyweight
// only when measured against the troy pound.
std::vector<UnitBlock> MassBlocks() {
  return {
      {kTroyUnits, ListFamilyMember<ListTroyMasses, kShowAll>},
      {kAvoirdupoisUnits, ListFamilyMember<ListAvoirdupoisMasses, kShowAll>},
      {kMetricMassUnits, ListFamilyMember<ListMetricMasses, kShowAll>},
      {kPoundUnits, ListPounds},
      {kShortHundredweightUnits, ListShortHundredweights},
      {kHundredweightUnits, ListLongAndShortHundredweights},
      {kCaratUnits, ListCarats},
      {kGramUnits, ListGrams},
      {kTonneOrTeslaUnits, ListTonnesAndTeslas},
      {kGramOrGaussUnits, ListGramsAndGauss},
  };
}

}  // namespace vardelo
