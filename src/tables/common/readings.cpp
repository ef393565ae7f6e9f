/*
 * Holds the readings and lines that several tables share: the second look at a lower-case "m", the
 * lines that depend on the local gravity, and the metric horsepower. The mega rule is made of two
 * steps that test the same typed line: what the first multiplies, the second divides again. A
 * caller that runs the steps by itself must therefore give both the same pairs.
 */
#include "tables/common/readings.h"

#include "numeric/number_text.h"
#include "tables/common/weights.h"

namespace vardelo {
namespace {

// From milli, 1e-3, to mega, 1e6. A typed "5 mw" that was converted to 0.005 becomes 5e6 for the
// main listing, and 0.005 again for the milli one.
constexpr double kMilliToMega = 1e9;
// GravityHeader writes this start and IsGravityHeader looks for it, so a change here keeps the two
// in step.
constexpr TextView kGravityHeaderStart = u"                g = ";

}  // namespace

double LowerCaseMegaRule(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                         double value, const State& state, ResultList& out) {
  return ListMegaThenMilli(pairs, listMain, listMilli, LowerCaseMegaStep(pairs, value, state),
                           state, out);
}

double LowerCaseMegaStep(std::initializer_list<TextView> pairs, double value, const State& state) {
  return ContainsAny(state.typedText, pairs) ? value * kMilliToMega : value;
}

double ListMegaThenMilli(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                         double value, const State& state, ResultList& out) {
  listMain(value, state, out);
  // Without a pair the value was not scaled up, so there is nothing to divide back and no second
  // group.
  if (!ContainsAny(state.typedText, pairs)) return value;
  const double asMilli = value / kMilliToMega;
  out.Separator();
  listMilli(asMilli, state, out);
  return asMilli;
}

void GravityHeader(const State& state, ResultList& out) {
  out.Blank();
  // The rounding is for display only; the units in weights.cpp use the full value.
  out.Line(kGravityHeaderStart, RoundToDecimals(state.gLocalGravity, 6), u" m/s2    (@ ",
           state.gLatitude, u"°  ", state.gAltitude, u"m) :");
  out.Blank();
}

bool IsGravityHeader(TextView line) { return line.starts_with(kGravityHeaderStart); }

void LocalGravityLine(double acceleration, const State& state, ResultList& out) {
  out.Fraction(acceleration / state.gLocalGravity, u"   g  (@ ", state.gLatitude, u"°  ",
               state.gAltitude, u"m)");
}

void ListMetricHorsepower(double horsepower, const State& state, ResultList& out, TextView label) {
  // At 9.80665 m/s2, 1 hp makes 75 * 9.80665 = 735.49875 W.
  const double watts = horsepower * MetricHorsepower(state);
  out.Decimal(horsepower, label);
  out.Decimal(watts, u"   W  [watt]");
  out.Decimal(watts / 1000, u"   kW");
}

}  // namespace vardelo
