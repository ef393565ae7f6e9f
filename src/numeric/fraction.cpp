/*
 * Finds closed forms for a double by trying small candidates until one lies within a fixed
 * tolerance. Fractions and surds are both matched against the fractional part of the absolute
 * value; the whole part and the sign are put back as text. The pi form divides by pi first, then
 * tries a fraction before a surd.
 */
#include "numeric/fraction.h"

#include <cmath>

#include "numeric/measures.h"
#include "numeric/number_text.h"

namespace vardelo {
namespace {

constexpr int kMaxSurdTerm = 10;

double FractionalPart(double value) { return std::abs(value) - std::floor(std::abs(value)); }

bool Fits(double fraction, double candidate) {
  return std::abs(fraction - candidate) < kFractionTolerance;
}

Text IntegerText(int value) { return NumberToText(static_cast<double>(value)); }

// `plus` is false only with a summand above 0, since a negative candidate fits no fractional part:
// 3, false, 5 and 2 give "(3 -sqr(5))/2" after two blanks.
Text SurdText(int summand, bool plus, int radicand, int divisor) {
  Text text = (plus ? u"sqr(" : u" -sqr(") + IntegerText(radicand) + u")";
  if (summand != 0) text = u"  (" + IntegerText(summand) + (plus ? u"+" : u"") + text + u")";
  return text + u"/" + IntegerText(divisor);
}

std::optional<Text> FindSurd(double fraction) {
  for (int summand = 0; summand <= kMaxSurdTerm; ++summand) {
    for (int radicand = 1; radicand <= kMaxSurdTerm; ++radicand) {
      const double root = std::sqrt(radicand);
      for (int divisor = 1; divisor <= kMaxSurdTerm; ++divisor) {
        const bool plus = Fits(fraction, (summand + root) / divisor);
        if (plus || Fits(fraction, (summand - root) / divisor)) {
          return SurdText(summand, plus, radicand, divisor);
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Text> FormatFraction(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double fraction = FractionalPart(value);
  if (fraction == 0) return std::nullopt;

  // Denominators rise, so the first match is in lowest terms: 0.5 stops at 1/2 before 2/4 is
  // tried.
  for (int denominator = 2; denominator <= kMaxDenominator; ++denominator) {
    // Only the nearest numerator can lie within the tolerance.
    const double numerator = std::rint(fraction * denominator);
    // 0/n and n/n would fit a value that is a rounding error away from a whole number.
    if (numerator == 0 || numerator == denominator || !Fits(fraction, numerator / denominator)) {
      continue;
    }
    const Text text = NumberToText(numerator) + u"/" + IntegerText(denominator);
    // Truncation keeps the minus of -2.5 but would make -0.5 a plain 0, hence the separate sign
    // below.
    if (std::abs(value) >= 1) return NumberToText(std::trunc(value)) + u"  " + text;
    return value < 0 ? u"- " + text : text;
  }
  return std::nullopt;
}

std::optional<Text> FormatSurd(double value) {
  std::optional<Text> text = FindSurd(FractionalPart(value));
  if (!text) return std::nullopt;
  const double whole = std::floor(std::abs(value));
  if (whole != 0) text = u"(" + NumberToText(whole) + u"  " + *text + u")";
  return value < 0 ? u"-" + *text : text;
}

std::optional<Text> FormatPiMultiple(double value) {
  const double multiple = value / gPi;
  // FormatFraction returns nothing for a whole multiple, so that case comes first.
  if (FractionalPart(multiple) == 0) return NumberToText(multiple) + u"*pi ";

  std::optional<Text> factor = FormatFraction(multiple);
  if (!factor) factor = FormatSurd(multiple);
  if (!factor) return std::nullopt;
  return u"(" + *factor + u")*pi ";
}

}  // namespace vardelo
