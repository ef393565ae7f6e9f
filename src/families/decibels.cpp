/*
 * Takes ten and twenty times the logarithm, so a ratio of 1000 reads as 30 and 60 dB.
 */
#include "families/decibels.h"

#include "numeric/number_text.h"

namespace vardelo {

void ListDecibels(double ratio, ResultList& out) {
  out.Blank();
  if (ratio == 0) return;
  out.Line(RoundToDecimals(10 * Log10Abs(ratio), 0), u"   dB   [decibel]  (10*LOG10, ~)");
  out.Line(RoundToDecimals(20 * Log10Abs(ratio), 0),
           u"   dB   [decibel]  (amplitude, 20*LOG10, ~)");
}

}  // namespace vardelo
