/*
 * Converts accelerations through metres per second squared, and answers the bare letter "g" with
 * three quantities in turn. The conversion leaves a "g" value as typed, because grams, gauss and
 * gravities have no common base; ListLetterG then scales it for the last reading only.
 */
#include "numeric/measures.h"
#include "tables/common/readings.h"
#include "tables/first/blocks.h"

namespace vardelo {
namespace {

// Acceleration, in metres per second squared.
constexpr Unit kAccelerationUnits[] = {
    {{u"m/s2", u"ms2", u"m*s2"}, AsTyped},
    {{u"km/s2", u"kms2", u"km*s2"}, Times<1000>},
    {{u"cm/s2"}, Times<0.01>},
    {{u"mgal"}, Times<1e-5>},
    {{u"mi/s2"}, Times<kMile>},
    {{u"ft/s2"}, Times<kFoot>},
    {{u"in/s2"}, Times<gInchInMetres>},
};

// The typed unit comes back from the base value: 32 ft/s2 arrives as 9.7536 and is listed as 32
// ft/s2 again.
void ListAcceleration(double acceleration, const State& state, ResultList& out) {
  out.Decimal(acceleration, u"   m/s2");
  out.FractionLine(acceleration, u"   m/s2");
  out.Decimal(acceleration / 1000, u"   km/s2");
  out.FractionLine(acceleration / 1000, u"   km/s2");
  // This line has a fixed divisor, the next one follows the state. The two agree as long as
  // gLocalGravity keeps its initial value.
  out.Fraction(acceleration / kStandardGravity, u"   g  (standard)");
  LocalGravityLine(acceleration, state, out);
  out.Fraction(acceleration / 0.01, u"   gal   [cm/s2]");
  out.Fraction(acceleration / 1e-5, u"   mgal");
  out.Fraction(acceleration / kMile, u"   mi/s2");
  out.Fraction(acceleration / kFoot, u"   ft/s2");
  out.Fraction(acceleration / gInchInMetres, u"   in/s2");
}

// The letter stands for the gram, the gauss and the local gravity.
constexpr Unit kLetterGUnits[] = {
    {{u"g"}, AsTyped},
};

void ListGrams(double grams, ResultList& out) {
  out.Decimal(grams / 1000, u"   kg");
  out.FractionLine(grams / 1000, u"   kg");
  // The pound is held in kilograms, hence the 1000: 453.59237 g make 1 lb.
  out.Fraction(grams / (gPoundInKilograms * 1000), u"   lb");
  out.Decimal(grams, u"   g  [gm, gram, Gramm, gramme]");
  out.FractionLine(grams, u"   g");
  out.Fraction(grams / 0.2, u"   carat  [Karat]");
  out.Fraction(grams / 0.001, u"   mg");
}

void ListGauss(double gauss, ResultList& out) {
  out.Decimal(gauss, u"   Gs    [gauss, G]");
  out.Decimal(gauss / 1000, u"   kGs    [kgauss, kG]");
  out.Decimal(gauss / 1e4, u"   tesla   [T, Wb/m2, V*s/m2, kg/s2/a]");
}

void ListLetterG(double value, const State& state, ResultList& out) {
  ListGrams(value, out);
  out.Separator();
  ListGauss(value, out);
  out.Separator();
  // Here the number counts local gravities: with 9.80665 m/s2, "2 g" is passed on as 19.6133 m/s2.
  ListAcceleration(value * state.gLocalGravity, state, out);
}

}  // namespace

std::vector<UnitBlock> AccelerationBlocks() {
  return {
      {kAccelerationUnits, ListAcceleration},
      {kLetterGUnits, ListLetterG},
  };
}

}  // namespace vardelo
