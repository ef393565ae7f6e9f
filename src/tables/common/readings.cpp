#include "tables/common/readings.h"

#include "numeric/number_text.h"
#include "numeric/prefix.h"

namespace vardelo {

double PrefixStep(double value, const State& state) {
  return value * PrefixFactor(state.gUnit1(), state.typedText);
}

void LowerCaseMegaRule(std::initializer_list<TextView> pairs, Listing listMain, Listing listMilli,
                       double value, const State& state, ResultList& out) {
  if (!ContainsAny(state.typedText, pairs)) {
    listMain(value, state, out);
    return;
  }
  constexpr double kMilliToMega = 1e9;
  const double asMega = value * kMilliToMega;
  listMain(asMega, state, out);
  out.Separator();
  listMilli(asMega / kMilliToMega, state, out);
}

void GravityHeader(const State& state, ResultList& out) {
  out.Blank();
  out.Line(u"                g = ", RoundToDecimals(state.gLocalGravity, 6), u" m/s2    (@ ",
           state.gLatitude, u"°  ", state.gAltitude, u"m) :");
  out.Blank();
}

double CalorieStep(double value, const State& state) {
  return state.Typed(u"Cal") ? value * 1000 : value;
}

}  // namespace vardelo
