/*
 * Evaluates the arithmetic a line begins with and lists the value in forms that suit it: bases,
 * Roman numeral and character for a whole number, a fraction for others.
 */
#include "core/calculator.h"

#include <cmath>

#include "core/normalize.h"
#include "families/decibels.h"
#include "families/whole_numbers.h"
#include "numeric/expression.h"
#include "numeric/number_base.h"
#include "state/messages.h"

namespace vardelo {
namespace {

void ListWholeNumber(double value, ResultList& out) {
  out.Decimal(value, u"     base 10  (decimal)");
  out.Blank();
  // From this limit on, only the decimal line is listed.
  if (value >= kNumberBaseLimit) return;
  ListInBases(value, out);
  out.Blank();
  ListRomanNumeral(value, out);
  ListCharacter(value, out);
}

void ListFractionAndDecimal(double value, ResultList& out) {
  out.Blank();
  out.FractionLine(value);
  out.Decimal(value);
}

}  // namespace

void AutreCas(const State& state, ResultList& out) {
  const bool hasUnitWord = !state.gUnit1().empty();
  if (hasUnitWord) ListUnitNotAvailable(out);

  const std::optional<double> value = EvaluateExpression(LeadingArithmetic(state.typedText));
  if (!value) {
    // With a unit word, the line has already had its message.
    if (!hasUnitWord) ListCannotBeComputed(out);
    return;
  }

  if (hasUnitWord) out.Separator();
  // Zero is whole too, but goes to the fraction listing.
  if (*value != 0 && *value == std::floor(*value)) {
    ListWholeNumber(*value, out);
  } else {
    ListFractionAndDecimal(*value, out);
  }
  // Decibels need a logarithm, hence a value above 0.
  if (*value > 0 && !hasUnitWord) ListDecibels(*value, out);
}

}  // namespace vardelo
