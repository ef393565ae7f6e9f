/*
 * Lists volumes from the cubic foot or from one of three gallons, which differ in size and so need
 * tables of their own. Each lister states its base unit in cubic inches and CubicInches turns that
 * into cubic metres, from which the shared SI rows are scaled. The rows of a band use the base
 * unit directly, so a table works only with the gallon it was written for.
 */
#include "families/family.h"
#include "families/listers.h"
#include "numeric/measures.h"

namespace vardelo {
namespace {

// In cubic feet. The larger factors are cubes: 5280 ft to the mile give 147197952000, and 12000
// mil to the foot give 1728e9. 54 ft3 fall in the middle band, as 2 yd3 and 0.54 register ton.
constexpr MagnitudeBand kCubicBands[] = {
    {120,
     {
         {DividedBy(147197952000), u"   mi3   [cu. mile]"},
         {DividedBy(1000), u"   rod3"},
         {DividedBy(128), u"   cord"},
     }},
    {20,
     {
         {DividedBy(100), u"   ton   (register)"},
         {DividedBy(27), u"   yd3   [cu. yard]"},
         {DividedBy(24.75), u"   perche"},
     }},
    {0,
     {
         {kUnscaled, u"   ft3   [cu. feet]"},
         {MultipliedBy(1728), u"   in3   [cu. inch]"},
         {MultipliedBy(1728e9), u"   mil3"},
     }},
};

// In gallons of 231 cubic inches. 0.05 gallon gives 1.6 gills, 6.4 ounces and 11.55 in3; exactly 8
// gallons are still listed as gallons, quarts and pints.
constexpr MagnitudeBand kUsLiquidBands[] = {
    {50,
     {
         {DividedBy(252), u"   tun   (US fluids)"},
         {DividedBy(84), u"   puncheon   (GB)"},
         {DividedBy(63), u"   hogshead"},
     }},
    {8,
     {
         {DividedBy(42), u"   bbl   [barrel]   (US oil/Oel/pétrole)"},
         {DividedBy(31.5), u"   bbl   [barrel]   (US fluids)"},
         {DividedBy(9), u"   firkin   (US)"},
     }},
    {0.1,
     {
         {kUnscaled, u"   gal   [gallon]   (US fluids)"},
         {MultipliedBy(4), u"   qt   [quart]   (US fluids)"},
         {MultipliedBy(8), u"   pt   [pint]   (US fluids)"},
     }},
    {0.002,
     {
         {MultipliedBy(32), u"   gill   (US fluids)"},
         {MultipliedBy(128), u"   ounce   (US fluids)"},
         {MultipliedBy(231), u"   in3   (cubic inches)"},
     }},
    {0,
     {
         {MultipliedBy(1024), u"   dr   [dram]   (US fluids)"},
         {MultipliedBy(61440), u"   minim   (US)"},
     }},
};

// The cubic foot row is 268.8 / 1728 = 7 / 45. The bound 1.8 lies below the peck of 2 gallons, so
// one peck is listed as 1 pk.
constexpr MagnitudeBand kUsDryBands[] = {
    {1.8,
     {
         {DividedBy(26.25), u"   bbl   [barrel]   (US dry)"},
         {DividedBy(8), u"   bu   [bushel]   (US)"},
         {DividedBy(2), u"   pk   [peck]   (US)"},
     }},
    {0.2,
     {
         {kUnscaled, u"   gal   [gallon]   (US dry)"},
         {MultipliedBy(4), u"   qt   [quart]   (US dry)"},
     }},
    {0,
     {
         {MultipliedBy(7.0 / 45), u"   ft3   (cubic feet)"},
         {MultipliedBy(8), u"   pt   [pint]   (US dry)"},
         {MultipliedBy(268.8), u"   in3   (cubic inches)"},
     }},
};

// In gallons of 277.41926 cubic inches. Several bounds lie a little below the smallest unit of
// their band, such as 7 under the bushel of 8 and 23 under the bag of 24, so that one such unit
// reads as 1.
constexpr MagnitudeBand kImperialBands[] = {
    {60,
     {
         {DividedBy(640), u"   last   (GB)"},
         {DividedBy(126), u"   butt   (GB)"},
         {DividedBy(64), u"   seam   (GB)"},
     }},
    {23,
     {
         {DividedBy(36), u"   bbl   [barrel]   (GB)"},
         {DividedBy(32), u"   coomb   (GB)"},
         {DividedBy(24), u"   bag"},
     }},
    {7,
     {
         {DividedBy(18), u"   kilderkin   (GB)"},
         {DividedBy(9), u"   firkin   (GB)"},
         {DividedBy(8), u"   bu   [bushel]   (GB)"},
     }},
    {0.9,
     {
         {DividedBy(4), u"   buckett"},
         {DividedBy(2), u"   pk   [peck]   (GB)"},
         {kUnscaled, u"   gal   [gallon]   (GB)"},
     }},
    {0.1,
     {
         {MultipliedBy(2), u"   pottle  [quartern (GB dry)]"},
         {MultipliedBy(4), u"   qt   [quart]   (GB)"},
         {MultipliedBy(8), u"   pt   [pint]   (GB)"},
     }},
    {0.002,
     {
         {MultipliedBy(32), u"   gill   [noggin]   (GB)"},
         {MultipliedBy(160), u"   ounce   (GB)"},
         {MultipliedBy(277.41926), u"   in3   (cubic inches)"},
     }},
    {0,
     {
         {MultipliedBy(1280), u"   dr   [drachm]   (GB)"},
         {MultipliedBy(3840), u"   scruple   (GB)"},
         {MultipliedBy(76800), u"   minim   (GB)"},
     }},
};

constexpr FamilyRow kSiRows[] = {
    {kUnscaled, u"   m3    [m^3]"},
    {MultipliedBy(1000), u"   l   [liter, litre, dm3]"},
    {MultipliedBy(1e6), u"   ml   [cm3, cc]"},
};

double CubicInches(double count) { return kCubicInch * count; }

}  // namespace

void ListCubicVolumes(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kCubicBands, CubicInches(1728), kSiRows}, value, factor, out, showAll);
}

void ListUsLiquidVolumes(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kUsLiquidBands, CubicInches(231), kSiRows}, value, factor, out, showAll);
}

// The liquid barrel of 231 * 31.5 = 7276.5 cubic inches, divided by 1.03125, gives the dry barrel
// of 7056, and a 26.25th of that is the gallon.
void ListUsDryVolumes(double value, double factor, ResultList& out, bool showAll) {
  // 268.8 cubic inches, by way of the liquid and the dry barrel.
  const double gallon = CubicInches(231) * 31.5 / 1.03125 / 26.25;
  ListFamily({kUsDryBands, gallon, kSiRows}, value, factor, out, showAll);
}

void ListImperialVolumes(double value, double factor, ResultList& out, bool showAll) {
  ListFamily({kImperialBands, CubicInches(277.41926), kSiRows}, value, factor, out, showAll);
}

}  // namespace vardelo
