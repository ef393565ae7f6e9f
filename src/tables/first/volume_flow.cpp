/*
 * Converts volume flows typed in metric, imperial, litre or gallon units and lists them by volume
 * and period. A listing multiplies the base value by the seconds of a period and divides by the
 * size of a volume, the reverse of what the unit tables do. Metric, imperial and litre flows share
 * the cubic metre lines, while gallon flows are listed by a loop over a table of periods.
 */
#include <cmath>

#include "numeric/measures.h"
#include "tables/first/blocks.h"

// Every block here has the cubic metre per second as its base unit.

namespace vardelo {
namespace {

// Runs from the longest period to the shortest, so the numbers fall: 1 m3/s is 86400 m3/d, 3600
// m3/h and 60 m3/min. The year's label is a parameter because the callers space it differently.
void ListCubicMetres(double flow, TextView yearLabel, ResultList& out) {
  out.Fraction(flow * kTropicalYearSeconds, yearLabel);
  out.Fraction(flow * kDay, u"   m3/d");
  out.Fraction(flow * kHour, u"   m3/h");
  out.Fraction(flow * kMinute, u"   m3/min");
  out.Decimal(flow, u"   m3/s");
  out.FractionLine(flow, u"   m3/s");
}

// Closes the metric and the litre listing. Dividing by the volume of one cube counts the cubes: 1
// m3/s is about 35.3 ft3/s.
void ListFeetAndInches(double flow, ResultList& out) {
  out.Fraction(flow / kCubicFoot, u"   ft3/s");
  out.Fraction(flow / kCubicFoot * kHour, u"   ft3/h");
  out.Fraction(flow / kCubicInch, u"   in3/s");
}

// perCubicMetre is how many of the small cubes fill a cubic metre, so it divides: 3600 dm3/h /
// 1000 / 3600 = 0.001 m3/s. CubesPer, in contrast, takes the length of an edge.
template <auto perCubicMetre, auto seconds>
double SmallCubesPer(double value, const State&) {
  return value / perCubicMetre / seconds;
}

// Volumes go with the cube of the length: a cubic kilometre is 1e9 m3, and a cubic metre holds
// 1000 dm3, 1e6 cm3 or 1e9 mm3. That is why 1e9 multiplies in the km3 rows and divides in the mm3
// rows.
constexpr Unit kMetricFlowUnits[] = {
    {{u"km3/a", u"km3/y"}, Per<1e9, kTropicalYearSeconds>},
    {{u"km3/d"}, Per<1e9, kDay>},
    {{u"km3/h"}, Per<1e9, kHour>},
    {{u"m3/a", u"m3/y"}, Over<kTropicalYearSeconds>},
    {{u"m3/d"}, Over<kDay>},
    {{u"m3/h", u"m3h"}, Over<kHour>},
    {{u"m3/min", u"m3min"}, Over<kMinute>},
    {{u"m3/s", u"m3s"}, AsTyped},
    {{u"dm3/h", u"dm3h"}, SmallCubesPer<1000, kHour>},
    {{u"dm3/min", u"dm3min"}, SmallCubesPer<1000, kMinute>},
    {{u"dm3/s"}, Over<1000>},
    {{u"cm3/h", u"cm3h"}, SmallCubesPer<1e6, kHour>},
    {{u"cm3/min", u"cm3min"}, SmallCubesPer<1e6, kMinute>},
    {{u"cm3/s"}, Over<1e6>},
    {{u"mm3/h", u"mm3h"}, SmallCubesPer<1e9, kHour>},
    {{u"mm3/min", u"mm3min"}, SmallCubesPer<1e9, kMinute>},
    {{u"mm3/s"}, Over<1e9>},
};

void ListMetricFlow(double flow, const State&, ResultList& out) {
  // The factor is 3600 seconds an hour over 1e9 m3 in a cubic kilometre.
  out.Fraction(flow * 3.6e-6, u"   km3/h");
  ListCubicMetres(flow, u"   m3/a   [m3/y]", out);
  out.Fraction(flow * 1000 * kHour, u"   dm3/h   [L/h]");
  out.Fraction(flow * 1000 * kMinute, u"   dm3/min   [L/min]");
  out.Fraction(flow * 1000, u"   dm3/s   [L/s]");
  out.Fraction(flow * 1e6 * kHour, u"   cm3/h   [ml/h, cc/h]");
  // The brackets form a whole number first, so flow is rounded once. Multiplying step by step, as
  // in the line above, rounds twice and may differ in the last digit.
  out.Fraction(flow * (1e6 * kMinute), u"   cm3/min   [ml/min, cc/min]");
  out.Fraction(flow * 1e6, u"   cm3/s   [ml/s, cc/s]");
  out.Fraction(flow * (1e9 * kHour), u"   mm3/h   [mul/h, microL/h, µl/h]");
  out.Fraction(flow * (1e9 * kMinute), u"   mm3/min   [mul/min, microL/min, µl/min]");
  out.Fraction(flow * 1e9, u"   mm3/s   [mul/s, microL/s, µl/s]");
  ListFeetAndInches(flow, out);
}

// metres is the edge of the cube and is raised to the third power here, so the table can name
// plain lengths. 60 ft3/min is 60 * 0.3048^3 / 60, about 0.0283 m3/s. The auto parameters accept a
// fractional length beside the whole number 1 that stands for a second.
template <auto metres, auto seconds>
double CubesPer(double value, const State&) {
  return value * std::pow(metres, 3) / seconds;
}

// A cubic mile means the international mile unless the word nautical follows; that row cubes the
// sea mile instead. The listing shows both.
constexpr Unit kImperialFlowUnits[] = {
    {{u"mi3/h nautical"},
     [](double v, const State&) { return v * (std::pow(kSeaMile, 3) / kHour); }},
    {{u"mi3/a", u"mi3/y"}, CubesPer<kMile, kTropicalYearSeconds>},
    {{u"mi3/d"}, CubesPer<kMile, kDay>},
    {{u"mi3/h"}, CubesPer<kMile, kHour>},
    {{u"mi3/min"}, CubesPer<kMile, kMinute>},
    {{u"mi3/s"}, CubesPer<kMile, 1>},
    {{u"yd3/a", u"yd3/y"}, CubesPer<kYard, kTropicalYearSeconds>},
    {{u"yd3/d"}, CubesPer<kYard, kDay>},
    {{u"yd3/h", u"yd3h"}, CubesPer<kYard, kHour>},
    {{u"yd3/min", u"yd3min"}, CubesPer<kYard, kMinute>},
    {{u"yd3/s"}, CubesPer<kYard, 1>},
    {{u"ft3/a", u"ft3/y"}, CubesPer<kFoot, kTropicalYearSeconds>},
    {{u"ft3/d"}, CubesPer<kFoot, kDay>},
    {{u"ft3/h", u"ft3h"}, CubesPer<kFoot, kHour>},
    {{u"ft3/min", u"ft3min"}, CubesPer<kFoot, kMinute>},
    {{u"ft3/s"}, CubesPer<kFoot, 1>},
    {{u"in3/h", u"in3h"}, CubesPer<gInchInMetres, kHour>},
    {{u"in3/min", u"in3min"}, CubesPer<gInchInMetres, kMinute>},
    {{u"in3/s"}, CubesPer<gInchInMetres, 1>},
    {{u"mil3/h"}, CubesPer<kMil, kHour>},
    {{u"mil3/min"}, CubesPer<kMil, kMinute>},
    {{u"mil3/s"}, CubesPer<kMil, 1>},
};

void ListImperialFlow(double flow, const State&, ResultList& out) {
  ListCubicMetres(flow, u"   m3/a   [m3/y]", out);
  out.Fraction(flow * 1000, u"   dm3/s  [L/s, l/s, liter/sec]");
  // Dividing by the size of a cubic centimetre in cubic metres is the same as multiplying by a
  // million.
  out.Fraction(flow / 1e-6, u"   cm3/s  [mL/s, ml/s, cc/s]");
  // A cubic mile is about 4.17e9 m3 and a cubic sea mile about 6.35e9, so the nautical count below
  // is about a third smaller.
  out.Decimal(flow / std::pow(kMile, 3) * kHour, u"   mi3/h  (Internat.)");
  out.Decimal(flow / std::pow(kSeaMile, 3) * kHour, u"   mi3/h nautical");
  out.Fraction(flow / kCubicYard * kDay, u"   yd3/d");
  out.Fraction(flow / kCubicYard * kHour, u"   yd3/h");
  out.Fraction(flow / kCubicYard * kMinute, u"   yd3/min");
  out.Fraction(flow / kCubicYard, u"   yd3/s");
  out.Fraction(flow / kCubicFoot * kHour, u"   ft3/h");
  out.Fraction(flow / kCubicFoot * kMinute, u"   ft3/min");
  out.Fraction(flow / kCubicFoot, u"   ft3/s");
  out.Fraction(flow / kCubicInch * kHour, u"   in3/h");
  out.Fraction(flow / kCubicInch * kMinute, u"   in3/min");
  out.Fraction(flow / kCubicInch, u"   in3/s");
  // A mil is a thousandth of an inch, so the three mil3 figures are 1e9 times the in3 figures
  // above.
  out.Fraction(flow / kCubicMil * kHour, u"   mil3/h");
  out.Fraction(flow / kCubicMil * kMinute, u"   mil3/min");
  out.Fraction(flow / kCubicMil, u"   mil3/s");
}

// litres is the size of the typed unit in litres, and the last division turns litres into cubic
// metres: 36 hl/h is 36 * 100 / 3600 / 1000 = 0.001 m3/s. Smaller units pass a fraction, such as
// 0.001 for the millilitre.
template <auto litres, auto seconds>
double LitresPer(double value, const State&) {
  return value * litres / seconds / 1000;
}

// The spellings mul and microl both stand for the microlitre, 1e-6 litres.
constexpr Unit kLitreFlowUnits[] = {
    {{u"hl/a", u"hl/y"}, LitresPer<100, kTropicalYearSeconds>},
    {{u"hl/d"}, LitresPer<100, kDay>},
    {{u"hl/h"}, LitresPer<100, kHour>},
    {{u"l/a", u"l/y"}, LitresPer<1, kTropicalYearSeconds>},
    {{u"l/d"}, LitresPer<1, kDay>},
    {{u"l/h"}, LitresPer<1, kHour>},
    {{u"l/min", u"lmin"}, LitresPer<1, kMinute>},
    {{u"l/s", u"ls", u"litre/s", u"liter/s"}, LitresPer<1, 1>},
    {{u"dl/h"}, LitresPer<0.1, kHour>},
    {{u"dl/min"}, LitresPer<0.1, kMinute>},
    {{u"dl/s"}, LitresPer<0.1, 1>},
    {{u"cl/h"}, LitresPer<0.01, kHour>},
    {{u"cl/min"}, LitresPer<0.01, kMinute>},
    {{u"cl/s"}, LitresPer<0.01, 1>},
    {{u"ml/h"}, LitresPer<0.001, kHour>},
    {{u"ml/min"}, LitresPer<0.001, kMinute>},
    {{u"ml/s", u"mls"}, LitresPer<0.001, 1>},
    {{u"mul/h", u"microl/h"}, LitresPer<1e-6, kHour>},
    {{u"mul/min", u"microl/min"}, LitresPer<1e-6, kMinute>},
    {{u"mul/s", u"microl/s"}, LitresPer<1e-6, 1>},
    {{u"nl/h"}, LitresPer<1e-9, kHour>},
    {{u"nl/min"}, LitresPer<1e-9, kMinute>},
    {{u"nl/s"}, LitresPer<1e-9, 1>},
};

// A litre is a cubic decimetre, so these figures match the metric listing under other names: dm3
// as L, cm3 as ml and mm3 as mul. The yearly and daily lines in litres are extra.
void ListLitreFlow(double flow, const State&, ResultList& out) {
  ListCubicMetres(flow, u"   m3/a  [m3/y]", out);
  out.Fraction(flow * 1000 * kTropicalYearSeconds, u"   L/a  [L/y, L/year, L/Jahr, L/an]");
  out.Fraction(flow * 1000 * kDay, u"   L/d  [L/day, L/Tag, L/jour]");
  out.Fraction(flow * 1000 * kHour, u"   L/h   [L/h, litre/hour, dm3/h]");
  out.Fraction(flow * 1000 * kMinute, u"   L/min   [dm3/min]");
  out.Fraction(flow * 1000, u"   L/s   [dm3/s]");
  out.Fraction(flow * 1e6 * kHour, u"   ml/h   [cm3/h, cc/h]");
  out.Fraction(flow * (1e6 * kMinute), u"   ml/min   [cm3/min, cc/min]");
  out.Fraction(flow * 1e6, u"   ml/s   [cm3/s, cc/s]");
  out.Fraction(flow * (1e9 * kHour), u"   mul/h   [mm3/h, microL/h, µl/h]");
  out.Fraction(flow * (1e9 * kMinute), u"   mul/min   [mm3/min, microL/min, µl/min]");
  out.Fraction(flow * 1e9, u"   mul/s   [mm3/s, microL/s, µl/s]");
  ListFeetAndInches(flow, out);
}

// These rows and the listing use the same rounded gallon, so 5 gal/min comes back as 5. Another
// gallon constant on one side would make the two drift apart.
constexpr Unit kGallonFlowUnits[] = {
    {{u"gal/year", u"gal/y", u"gal/a", u"gallons/year", u"gallons/y", u"gallon/year", u"gallon/y"},
     Per<kRoundedUsGallon, kTropicalYearSeconds>},
    {{u"gallon/day", u"gallons/day", u"gallon/d", u"gallons/d", u"gal/d"},
     Per<kRoundedUsGallon, kDay>},
    {{u"gallon/hour", u"gallons/hour", u"gallon/h", u"gallons/h", u"gal/h"},
     Per<kRoundedUsGallon, kHour>},
    {{u"gallon/min", u"gallons/min", u"gal/min"}, Per<kRoundedUsGallon, kMinute>},
    {{u"gallon/s", u"gallons/s", u"gal/s"}, Times<kRoundedUsGallon>},
};

// A period for the gallon listing: symbol is the short form placed after the slash, and name is
// the word spelled out in the gallon label.
struct Period {
  double seconds;
  TextView symbol;
  TextView name;
};

// The order here is the order of the output. A flow typed per year is listed from the day
// downwards.
constexpr Period kGallonPeriods[] = {
    {kDay, u"d", u"day"},
    {kHour, u"h", u"hour"},
    {kMinute, u"min", u"minute"},
    {1, u"s", u"second"},
};

// Prints four lines for each period, with the symbol, bound to per, built into the labels.
void ListGallonFlow(double flow, const State&, ResultList& out) {
  for (const auto& [seconds, per, name] : kGallonPeriods) {
    // The inner quotient is one gallon per period in m3/s. For the minute it is a sixtieth of a
    // gallon a second, so the result is 60 times the figure per second.
    out.Decimal(flow / (kRoundedUsGallon / seconds), u"   gal/", per, u"   (gallon  (US) per ",
                name, u")");
    out.Decimal(flow * seconds, u"   m3/", per);
    // The extra factor turns cubic metres into litres, and 1e6 in the next line turns them into
    // millilitres: 1 m3/s is 60000 l/min.
    out.Decimal(flow * (seconds * 1000), u"   l/", per, u"   [dm3/", per, u"]");
    out.Decimal(flow * (seconds * 1e6), u"   ml/", per, u"   [cm3/", per, u", cc/", per, u"]");
  }
}

}  // namespace

std::vector<UnitBlock> VolumeFlowBlocks() {
  return {
      {kMetricFlowUnits, ListMetricFlow},
      {kImperialFlowUnits, ListImperialFlow},
      {kLitreFlowUnits, ListLitreFlow},
      {kGallonFlowUnits, ListGallonFlow},
  };
}

}  // namespace vardelo
