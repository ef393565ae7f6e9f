/*
 * Converts densities to kilograms per cubic metre and lists them as masses per metric or imperial
 * volume. Two spellings have a second meaning, the small-letter mg and the gallon, and their
 * listings print both readings with a separator between them. The unit factors defined at the top
 * serve the tables as well as the listings, so a change to one affects both directions.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

constexpr double kBritishGallon = 0.00454608716845264;  // Not quite today's 4.54609 litres.

// The factors that are const and not constexpr are computed at run time. Their values cannot be
// template arguments, so their rows use TimesComputed in place of Times. This one is 0.001 kg over
// 1e-6 m3, or 1000.
const double kGramPerCubicCentimetre = 0.001 / kCubicCentimetre;
// A litre is a cube with an edge of 0.1 m, which makes this 1000 to within rounding.
const double kKilogramPerLitre = 1 / std::pow(0.1, 3);
constexpr double kPoundPerUsGallon = gPoundInKilograms / kUsGallon;
const double kPoundPerCubicYard = gPoundInKilograms / kCubicYard;
const double kPoundPerCubicFoot = gPoundInKilograms / kCubicFoot;
const double kPoundPerCubicInch = gPoundInKilograms / kCubicInch;
constexpr double kOuncePerUsGallon = kOunce / kUsGallon;
const double kOuncePerCubicYard = kOunce / kCubicYard;
const double kOuncePerCubicFoot = kOunce / kCubicFoot;
const double kOuncePerCubicInch = kOunce / kCubicInch;
const double kSlugPerCubicFoot = kSlug / kCubicFoot;
// A long ton is 2240 pounds; the short ton in the next line is 2000.
const double kLongTonPerCubicYard = gPoundInKilograms * 2240 / kCubicYard;
const double kShortTonPerCubicYard = kShortTon / kCubicYard;
// The numerator is the grain in kilograms, a 7000th of a pound.
constexpr double kGrainPerUsGallon = 6.479891e-5 / kUsGallon;

constexpr TextView kGramPerCubicCentimetreLabel =
    u"   g/cm3  [g/cc, g/ml, kg/l, kg/dm3, t/m3, Mg/m3]";

// The lines that every reading labels alike.
void ListDownToLongTons(double density, ResultList& out) {
  out.Decimal(density, u"   kg/m3");
  out.FractionLine(density, u"   kg/m3");
  // For 1000 kg/m3, about the density of water, this gives 1.
  out.Decimal(density / kGramPerCubicCentimetre, kGramPerCubicCentimetreLabel);
  out.FractionLine(density / kGramPerCubicCentimetre, kGramPerCubicCentimetreLabel);
  // The British gallon is about a fifth larger and so holds more pounds: 1000 kg/m3 is about 10.02
  // lb/gal here and 8.35 on the US line.
  out.Fraction(density / (gPoundInKilograms / kBritishGallon), u"   lb/gal  (GB)");
  out.Fraction(density / kPoundPerUsGallon, u"   lb/gal  (US)");
  out.Fraction(density / kPoundPerCubicYard, u"   lb/yd3");
  out.Fraction(density / kPoundPerCubicFoot, u"   lb/ft3");
  out.Fraction(density / kPoundPerCubicInch, u"   lb/in3");
  out.Fraction(density / (kOunce / kBritishGallon), u"   oz/gal  (GB)");
  out.Fraction(density / kOuncePerUsGallon, u"   oz/gal  (US)");
  out.Fraction(density / kOuncePerCubicYard, u"   oz/yd3");
  out.Fraction(density / kOuncePerCubicFoot, u"   oz/ft3");
  out.Fraction(density / kOuncePerCubicInch, u"   oz/in3");
  out.Fraction(density / kSlugPerCubicFoot, u"   slug/ft3");
  out.Fraction(density / kLongTonPerCubicYard, u"   ton/yd3  (long)");
}

// Density, in kilograms per cubic metre.
constexpr Unit kDensityUnits[] = {
    {{u"kg/m3"}, AsTyped},
    {{u"t/m3"}, Times<1000>},
    {{u"kg/dm3", u"kg/l"}, TimesComputed<kKilogramPerLitre>},
    {{u"g/cm3", u"gm/cm3", u"gms/cm3", u"g/ml"}, TimesComputed<kGramPerCubicCentimetre>},
    {{u"lb/yd3"}, TimesComputed<kPoundPerCubicYard>},
    {{u"lb/ft3"}, TimesComputed<kPoundPerCubicFoot>},
    {{u"lb/in3"}, TimesComputed<kPoundPerCubicInch>},
    {{u"oz/yd3"}, TimesComputed<kOuncePerCubicYard>},
    {{u"oz/ft3"}, TimesComputed<kOuncePerCubicFoot>},
    {{u"oz/in3"}, TimesComputed<kOuncePerCubicInch>},
    {{u"slug/ft3"}, TimesComputed<kSlugPerCubicFoot>},
    {{u"ton/yd3"}, TimesComputed<kLongTonPerCubicYard>},
    {{u"ton/yd3 short"}, TimesComputed<kShortTonPerCubicYard>},
    {{u"grain/gal"}, Times<kGrainPerUsGallon>},
};

// The short ton and grain lines are added here because ListPerBothGallons words their labels
// differently.
void ListDensity(double density, const State&, ResultList& out) {
  ListDownToLongTons(density, out);
  out.Fraction(density / kShortTonPerCubicYard, u"   ton/yd3 short");
  out.Fraction(density / kGrainPerUsGallon, u"   grain/gal  (US liquid)");
}

// Megagrams per cubic metre; typed with a small "m", milligrams come first.
constexpr Unit kMilligramOrMegagramUnits[] = {
    {{u"mg/m3"}, Times<1000>},
};

void ListMilligramsAndMegagrams(double density, const State& state, ResultList& out) {
  // This part is printed before the megagram reading and only when the small-letter form was
  // typed.
  if (state.Typed(u"mg")) {
    // density already holds the megagram reading, so the typed number is taken from the state: 5
    // mg/m3 is 5e-6 kg/m3 here, while density is 5000.
    const double milliReading = state.gValue1() / 1e6;
    out.Decimal(milliReading, u"   kg/m3");
    out.Decimal(milliReading / kGramPerCubicCentimetre, kGramPerCubicCentimetreLabel);
    out.Decimal(milliReading * 1e6, u"   mg/m3");
    out.Separator();
  }
  ListDensity(density, state, out);
}

// The gallon is taken as a US one. The listing reads it again as a British one.
constexpr Unit kPerGallonUnits[] = {
    {{u"lb/gal"}, Times<kPoundPerUsGallon>},
    {{u"oz/gal"}, Times<kOuncePerUsGallon>},
};

// Expects a density that was converted with the US gallon. Calling it with another one would make
// the second half meaningless.
void ListPerBothGallons(double density, const State& state, ResultList& out) {
  ListDensity(density, state, out);
  out.Separator();

  // Multiplying by the US gallon undoes the table's division, and dividing by the British one
  // applies the other reading. 1 lb/gal is about 119.8 kg/m3 as US and 99.8 as British.
  const double britishReading = density / kBritishGallon * kUsGallon;
  ListDownToLongTons(britishReading, out);
  out.Fraction(britishReading / kShortTonPerCubicYard, u"   ton/yd3  (short)");
  out.Fraction(britishReading / kGrainPerUsGallon, u"   grain/gal  (US)");
}

}  // namespace

std::vector<UnitBlock> DensityBlocks() {
  return {
      {kDensityUnits, ListDensity},
      {kMilligramOrMegagramUnits, ListMilligramsAndMegagrams},
      {kPerGallonUnits, ListPerBothGallons},
  };
}

}  // namespace vardelo
