/*
 * Lists lengths in feet or in either of two sea miles, from tables that ListFamily searches for
 * the band that suits the size. A divisor is the number of base units in the listed unit, a
 * multiplier the number of listed units in the base unit. The SI rows start from metres instead,
 * which ListFamily gets from the base unit's length. The Family built for each call only views the
 * tables, so they must outlive it.
 */
#include "families/family.h"
#include "families/listers.h"
#include "numeric/measures.h"

namespace vardelo {
namespace {

// In feet. 6 ft exceeds 5 and gives 6 / 3 = 2 yd and 1 fathom, while 5 ft itself goes to the lower
// band and gives 5 / 2.5 = 2 paces and 60 in. The yard stands in both bands, so it is listed on
// either side of the bound.
constexpr MagnitudeBand kImperialBands[] = {
    {5,
     {
         {DividedBy(15840), u"   league   (Int.)"},
         {DividedBy(5280), u"   mile   (Int.)"},
         {DividedBy(720), u"   cable [cable length]"},
         {DividedBy(660), u"   fur   [furlong]"},
         {DividedBy(360), u"   skein"},
         {DividedBy(100), u"   ch   [chain (Ramden)]"},
         {DividedBy(66), u"   ch   [chain (Gunter)]"},
         {DividedBy(20), u"   rope"},
         {DividedBy(16.5), u"   rod   [rd, pole, perche]"},
         {DividedBy(6), u"   fathom"},
         {DividedBy(3.75), u"   ell"},
         {DividedBy(3), u"   yd   [yard]"},
     }},
    {0,
     {
         {DividedBy(3), u"   yd   [yard]"},
         {DividedBy(2.5), u"   pace"},
         {DividedBy(1.5), u"   cubit"},
         {kUnscaled, u"   ft   [foot, feet, Fuss, pied, ', link (Ramden)]"},
         {DividedBy(0.75), u"   span   [quarter (GB)]"},
         {DividedBy(0.66), u"   link   (Gunter)"},
         {MultipliedBy(3), u"   hand   [Hand, main]"},
         {MultipliedBy(4), u"   palm"},
         {MultipliedBy(12), u"   in   [inch, Zoll, pouce, '']"},
         {MultipliedBy(72.27), u"   pica"},
         {MultipliedBy(144), u"   line   [Linie, ligne]   (GB)"},
         {MultipliedBy(867.24), u"   point   [Punkt, point]"},
         {MultipliedBy(12000), u"   mil"},
     }},
};

constexpr FamilyRow kImperialSiRows[] = {
    {DividedBy(1000), u"   km"},           {kUnscaled, u"   m    [meter, metre]"},
    {MultipliedBy(100), u"   cm"},         {MultipliedBy(1000), u"   mm"},
    {MultipliedBy(1e6), u"   µm   [mum]"},
};

// A sea mile is one minute of arc on the earth.
constexpr MagnitudeBand kInternationalBands[] = {
    {50,
     {
         {DividedBy(21600), u"   circle  (sea, nautical, Int.)"},
         {DividedBy(60), u"   degree  (sea, nautical, Int.)"},
     }},
    {0.9,
     {
         {DividedBy(3), u"   league  (sea, nautical, Int.)"},
         {kUnscaled, u"   sea mile  (Seemeile, mille marin, Int.)"},
     }},
    {0,
     {
         {DividedBy(0.1), u"   cable  (sea, nautical, Int.)"},
         {MultipliedBy(kSeaMile / 6 / kFoot), u"   fathom   (Int.)"},
         {MultipliedBy(kSeaMile / kFoot), u"   ft   (Int.)"},
     }},
};

// In sea miles of 6080 ft. Half a mile is below 0.9 and gives 0.5 / 0.1 = 5 cables and 3040 ft; 60
// miles give one degree.
constexpr MagnitudeBand kAdmiraltyBands[] = {
    {50,
     {
         {DividedBy(21600), u"   circle   (GB, imperial, admiralty)"},
         {DividedBy(60), u"   degree   (GB, imperial, admiralty)"},
     }},
    {0.9,
     {
         {DividedBy(3), u"   league   (GB, imperial, admiralty)"},
         {kUnscaled, u"   sea mile  (GB, imperial, admiralty)"},
     }},
    {0,
     {
         {DividedBy(0.1), u"   cable   (GB, imperial, admiralty)"},
         {MultipliedBy(6080.0 / 6), u"   fathom"},
         {MultipliedBy(6080), u"   ft"},
     }},
};

constexpr FamilyRow kNauticalSiRows[] = {
    {DividedBy(1000), u"   km"},
    {kUnscaled, u"   m    [meter, metre]"},
};

}  // namespace

void ListImperialLengths(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kImperialBands, kFoot, kImperialSiRows}, value, factor, out, showAll);
}

// kSeaMile is both the base unit and the source of the table's foot and fathom rows, so they
// change together.
void ListNauticalArcInternational(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kInternationalBands, kSeaMile, kNauticalSiRows}, value, factor, out, showAll);
}

// kAdmiraltyMile reaches only the SI rows; the table holds 6080 as a number of its own, and the
// two must agree.
void ListNauticalArcAdmiralty(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kAdmiraltyBands, kAdmiraltyMile, kNauticalSiRows}, value, factor, out, showAll);
}

}  // namespace vardelo
