/*
 * Brings percentages, per-mille values and parts per million, billion or trillion to a plain
 * ratio, then lists that ratio in the same units and in decibels.
 */
#include "families/decibels.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// A ratio, as a plain number. A typed "%" arrives as "o/o".
constexpr Unit kRatioUnits[] = {
    {{u"o/o", u"percent", u"prozent", u"pourcent"}, Times<0.01>},
    {{u"o/oo", u"thousendth", u"tausendstel", u"promille", u"pourmille", u"pro mille",
      u"pour mille", u"millième", u"millieme", u"milième", u"milieme"},
     Times<0.001>},
    {{u"ppm"}, Times<1e-6>},
    {{u"ppb"}, Times<1e-9>},
    {{u"ppt"}, Times<1e-12>},
};

// Expects the scaled ratio, not the typed number: 5 percent arrives as 0.05 and gives 50 o/oo and
// 50000 ppm.
void ListRatio(double ratio, const State&, ResultList& out) {
  out.Fraction(ratio);
  out.Blank();
  out.Decimal(ratio / 0.01, u"   o/o   [percent, Prozent, pourcent, %]");
  out.Decimal(ratio / 0.001, u"   o/oo   [thousendth, Promille, pourmille]");
  out.Decimal(ratio / 1e-6, u"   ppm");
  out.Decimal(ratio / 1e-9, u"   ppb");
  out.Decimal(ratio / 1e-12, u"   ppt");
  ListDecibels(ratio, out);
}

}  // namespace

std::vector<UnitBlock> RatioBlocks() { return {{kRatioUnits, ListRatio}}; }

}  // namespace vardelo
