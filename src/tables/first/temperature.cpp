/*
 * Lists a typed temperature in five scales, starting with the one it was typed in, and reaches
 * most of the others by way of Celsius. The Celsius and Fahrenheit listings also repeat the typed
 * number as coulombs or farads. Rankine and Reaumur have a reading function each, which the
 * listings for one scale and for the shared letter combine around a separator.
 */
#include <algorithm>

#include "numeric/measures.h"
#include "numeric/number_text.h"
#include "physics/temperature_scales.h"
#include "tables/first/blocks.h"

// The scales share no base unit: each listing works in the scale that was typed, and raises a
// value below absolute zero to it.

namespace vardelo {
namespace {

constexpr TextView kCelsiusLabel = u"   °C  [Celsius, centigrade]";
constexpr TextView kFahrenheitLabel = u"   °F  [Fahrenheit]";
constexpr TextView kKelvinLabel = u"   °K  [Kelvin]";
constexpr TextView kRankineLabel = u"   °R  [Rankine]";
constexpr TextView kReaumurLabel = u"   °r  [Reaumur]";

// A difference near zero keeps more noise than a DecimalText removes.
double Rounded(double degrees) { return RoundToDecimals(degrees, 10); }

constexpr Unit kCelsiusUnits[] = {
    {kCelsiusSpellings, AsTyped},
};

// The temperature uses the clamped value and the charge the typed one, since a charge may be
// negative without limit: -300 is listed as -273.15 °C but still as -300 coulomb.
void ListCelsiusAndCoulombs(double value, const State&, ResultList& out) {
  const double celsius = std::max(value, -kZeroCelsius);
  out.Decimal(celsius, kCelsiusLabel);
  out.Decimal(celsius * 1.8 + 32, kFahrenheitLabel);
  out.Decimal(celsius + kZeroCelsius, kKelvinLabel);
  // Rankine counts Fahrenheit-sized degrees from absolute zero, so the kelvins are scaled without
  // an offset: 0 °C gives 273.15 * 1.8 = 491.67.
  out.Decimal((celsius + kZeroCelsius) * 1.8, kRankineLabel);
  // Water boils at 80 degrees Reaumur, and both scales put its freezing point at zero: 100 / 1.25
  // = 80.
  out.Decimal(celsius / 1.25, kReaumurLabel);
  out.Separator();
  out.Decimal(value, u"   coulomb   [C, coul, ampere*s, A*s]");
}

constexpr Unit kFahrenheitUnits[] = {
    {kFahrenheitSpellings, AsTyped},
};

void ListFahrenheitAndFarads(double value, const State&, ResultList& out) {
  // kZeroFahrenheit is the positive distance from absolute zero to 0 °F. It is negated here as the
  // lower limit and added below to get Rankine.
  const double fahrenheit = std::max(value, -kZeroFahrenheit);
  const double celsius = (fahrenheit - 32) / 1.8;
  out.Decimal(fahrenheit, kFahrenheitLabel);
  out.Decimal(celsius, kCelsiusLabel);
  out.Decimal(celsius + kZeroCelsius, kKelvinLabel);
  // Both scales have degrees of the same size, so a shift is enough and the detour through Celsius
  // is not needed.
  out.Decimal(fahrenheit + kZeroFahrenheit, kRankineLabel);
  out.Decimal(celsius / 1.25, kReaumurLabel);
  out.Separator();
  // The farads take the typed value, not the clamped one.
  out.Decimal(value, u"   farad   [F, C/V, A*s/V]");
}

constexpr Unit kKelvinUnits[] = {
    {kKelvinSpellings, AsTyped},
};

void ListKelvins(double value, const State&, ResultList& out) {
  // Kelvin starts at absolute zero, so the limit is plain zero.
  const double kelvins = std::max(value, 0.0);
  // Fahrenheit and Reaumur have their own zero points and are worked out from this value; Rankine
  // shares the zero of Kelvin and is scaled from it directly.
  const double celsius = kelvins - kZeroCelsius;
  out.Decimal(kelvins, kKelvinLabel);
  out.Decimal(celsius * 1.8 + 32, kFahrenheitLabel);
  out.Decimal(celsius, kCelsiusLabel);
  out.Decimal(kelvins * 1.8, kRankineLabel);
  out.Decimal(celsius / 1.25, kReaumurLabel);
}

// Rankine and Reaumur share their letter. The separator between them is listed with either alone.
constexpr Unit kRankineUnits[] = {
    {{u"rankine", u"rankin", u"°rankine", u"°rankin"}, AsTyped},
};
constexpr Unit kReaumurUnits[] = {
    {{u"reaumur", u"réaumur", u"°reaumur", u"°réaumur"}, AsTyped},
};
constexpr Unit kLetterRUnits[] = {
    {{u"°r", u"r"}, AsTyped},
};

// Prints no separator, so that the callers can place it.
void ListRankineReading(double value, ResultList& out) {
  const double rankine = std::max(value, 0.0);
  const double celsius = rankine / 1.8 - kZeroCelsius;
  out.Decimal(rankine, kRankineLabel);
  out.Decimal(rankine / 1.8, kKelvinLabel);
  out.Decimal(rankine - kZeroFahrenheit, kFahrenheitLabel);
  // Near the freezing point the subtraction cancels almost everything: 491.67 °R should give 0 °C
  // but may leave a tiny remainder, which the rounding removes.
  out.Line(Rounded(celsius), kCelsiusLabel);
  out.Line(Rounded(celsius / 1.25), kReaumurLabel);
}

void ListReaumurReading(double value, ResultList& out) {
  // Absolute zero in Reaumur: -273.15 / 1.25 = -218.52.
  const double reaumur = std::max(value, -218.52);
  const double celsius = reaumur * 1.25;
  out.Decimal(reaumur, kReaumurLabel);
  out.Decimal(celsius, kCelsiusLabel);
  out.Decimal(celsius * 1.8 + 32, kFahrenheitLabel);
  // At the lower limit this sum should be exactly zero. Rounding removes what the multiplication
  // by 1.25 may leave behind.
  out.Decimal(Rounded(celsius + kZeroCelsius), kKelvinLabel);
  out.Decimal(Rounded((celsius + kZeroCelsius) * 1.8), kRankineLabel);
}

void ListRankine(double value, const State&, ResultList& out) {
  ListRankineReading(value, out);
  out.Separator();
}

void ListReaumur(double value, const State&, ResultList& out) {
  out.Separator();
  ListReaumurReading(value, out);
}

// The same number is read twice and clamped separately: -50 becomes 0 °R in the first part but
// stays -50 °r in the second.
void ListRankineAndReaumur(double value, const State&, ResultList& out) {
  ListRankineReading(value, out);
  out.Separator();
  ListReaumurReading(value, out);
}

}  // namespace

std::vector<UnitBlock> TemperatureBlocks() {
  return {
      {kCelsiusUnits, ListCelsiusAndCoulombs},
      {kFahrenheitUnits, ListFahrenheitAndFarads},
      {kKelvinUnits, ListKelvins},
      {kRankineUnits, ListRankine},
      {kReaumurUnits, ListReaumur},
      {kLetterRUnits, ListRankineAndReaumur},
  };
}

}  // namespace vardelo
