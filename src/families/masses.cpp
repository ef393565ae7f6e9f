/*
 * Lists masses from the troy pound, the pound or the kilogram, each with its own bands. The troy
 * and avoirdupois tables have SI rows that follow whatever band was chosen, whereas the metric
 * table keeps its SI rows inside the bands. All SI rows scale from kilograms, whatever the base
 * unit is.
 */
#include "families/family.h"
#include "families/listers.h"
#include "numeric/measures.h"

namespace vardelo {
namespace {

constexpr FamilyRow kKilograms = {kUnscaled, u"   kg   [kilo]"};
constexpr FamilyRow kGrams = {MultipliedBy(1000), u"   g   [gram, gramme]"};
constexpr FamilyRow kMilligrams = {MultipliedBy(1e6), u"   mg"};

// 5760 of the pound's 7000 grains.
constexpr double kTroyPound = gPoundInKilograms * 288 / 350;

// In troy pounds. 0.01 pound lies between 0.004 and 0.05, so it gives 0.96 dr and 2.4 dwt.
constexpr MagnitudeBand kTroyBands[] = {
    {0.05,
     {
         {kUnscaled, u"   pound   (troy, apothecary)"},
         {MultipliedBy(12), u"   ounce   (troy, apoth.)"},
     }},
    {0.004,
     {
         {MultipliedBy(96), u"   dr   [dram]   (troy, apoth.)"},
         {MultipliedBy(240), u"   dwt   [pennyweight]   (troy, apoth.)"},
     }},
    {0,
     {
         {MultipliedBy(288), u"   scruple   [s ap]   (troy, apoth.)"},
         {MultipliedBy(5760), u"   gr   [grain]   (troy, apoth.)"},
     }},
};

constexpr FamilyRow kTroySiRows[] = {kGrams, kMilligrams};

// In pounds. 2240 lb give 1 long ton and 1.12 short tons, but exactly 2000 lb stay in the next
// band, as 4 short quarters. The pennyweight is 24 grains here too, hence 7000 / 24 =
// 291.666666666667 to the pound.
constexpr MagnitudeBand kAvoirdupoisBands[] = {
    {2000,
     {
         {DividedBy(2240), u"   ton   (long)"},
         {DividedBy(2000), u"   ton   (short)"},
     }},
    {250,
     {
         {DividedBy(560), u"   quarter   (long)"},
         {DividedBy(500), u"   quarter   (short)"},
         {DividedBy(252), u"   wey   (GB)"},
     }},
    {30,
     {
         {DividedBy(112), u"   cwt   [hundredweight (long)]"},
         {DividedBy(100), u"   short cwt   [cental, hundredweight (short)]"},
         {DividedBy(kSlugInPounds), u"   slug   [geepound]"},
     }},
    {0.05,
     {
         {DividedBy(14), u"   stone   (GB)"},
         {kUnscaled, u"   lb   [pound, Pfund,livre]   (avdp)"},
         {MultipliedBy(16), u"   oz   [ounce, Unze, once]   (avdp)"},
     }},
    {0,
     {
         {MultipliedBy(256), u"   dr   [dram]   (avdp)"},
         {MultipliedBy(291.666666666667), u"   dwt   [pennyweight]   (avdp)"},
         {MultipliedBy(7000), u"   gr   [grain]   (avdp)"},
     }},
};

constexpr FamilyRow kAvoirdupoisSiRows[] = {kKilograms, kGrams, kMilligrams};

// In kilograms. 250 kg give 0.25 ton, 2.5 quintals and then the kilogram row; 10 kg fall to the
// lower band, with 10 / 0.0002 = 50000 ct, grams and milligrams.
constexpr MagnitudeBand kMetricBands[] = {
    {10,
     {
         {DividedBy(1000), u"   ton   (metric)"},
         {DividedBy(100), u"   quintal"},
     },
     {kKilograms}},
    {0,
     {
         {DividedBy(0.0002053), u"   carat (1877)"},
         {DividedBy(0.0002), u"   ct   [carat]"},
         {DividedBy(1e-9), u"   gamma"},
     },
     {kGrams, kMilligrams}},
};

}  // namespace

void ListTroyMasses(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kTroyBands, kTroyPound, kTroySiRows}, value, factor, out, showAll);
}

void ListAvoirdupoisMasses(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kAvoirdupoisBands, gPoundInKilograms, kAvoirdupoisSiRows}, value, factor, out,
             showAll);
}

void ListMetricMasses(double value, double factor, ResultList& out, bool showAll) {
  // The base unit is the SI unit, hence the 1. With no SI rows of the family's own, a mass of 0
  // lists just the separator.
  ListFamily({kMetricBands, 1, {}}, value, factor, out, showAll);
}

}  // namespace vardelo
