#include <algorithm>

#include "families/listers.h"
#include "numeric/measures.h"
#include "tables/common/breakdown.h"
#include "tables/third/blocks.h"

namespace vardelo {
namespace {

// A degree may be an arc on the earth, a temperature or an angle, so the value stays as typed and
// is listed in each reading.
constexpr Unit kDegreeUnits[] = {
    {{u"degree"}, AsTyped},
};

void ListAsCelsius(double degrees, ResultList& out) {
  const double celsius = std::max(degrees, -kZeroCelsius);
  out.Decimal(celsius, u"   °C  [Celsius, centigrade]");
  out.Fraction(celsius * 1.8 + 32, u"   °F  [Fahrenheit]");
  out.Decimal(celsius + kZeroCelsius, u"   °K  [Kelvin]");
}

void ListAsFahrenheit(double degrees, ResultList& out) {
  const double fahrenheit = std::max(degrees, -kZeroFahrenheit);
  const double celsius = (fahrenheit - 32) / 1.8;
  out.Decimal(fahrenheit, u"   °F  [Fahrenheit]");
  out.Fraction(celsius, u"   °C  [Celsius, centigrade]");
  out.Decimal(celsius + kZeroCelsius, u"   °K  [Kelvin]");
}

void ListDegrees(double degrees, const State&, ResultList& out) {
  constexpr double kSeaMilesPerDegree = 60;
  ListNauticalArcInternational(degrees, kSeaMilesPerDegree, out);
  ListNauticalArcAdmiralty(degrees, kSeaMilesPerDegree, out);
  ListAsCelsius(degrees, out);
  out.Separator();
  ListAsFahrenheit(degrees, out);
  out.Separator();
  ListDegreesMinutesSeconds(degrees, out);
  out.Decimal(degrees, u" °   [deg]");
}

}  // namespace

std::vector<UnitBlock> DegreeReadingBlocks() { return {{kDegreeUnits, ListDegrees}}; }

}  // namespace vardelo
