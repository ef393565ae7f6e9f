/*
 * Joins texts and numbers to a result line. Each overload for a number turns it into text and
 * hands it to JoinNumber, which puts in the list's decimal separator; plain text is joined
 * unchanged. False means that the number has no such form, and the line is then as it was.
 */
#include "state/result_list.h"

#include <cmath>

#include "numeric/fraction.h"
#include "numeric/number_text.h"

namespace vardelo {

bool ResultList::Join(ResultLine& line, TextView text) {
  line += text;
  return true;
}

bool ResultList::Join(ResultLine& line, double number) const {
  return std::isfinite(number) && JoinNumber(line, NumberToText(number));
}

bool ResultList::Join(ResultLine& line, float number) const {
  return std::isfinite(number) && JoinNumber(line, NumberToText(number));
}

bool ResultList::Join(ResultLine& line, DecimalText number) const {
  return JoinNumber(line, FormatDecimal(number.value));
}

// The decimal can follow a failed fraction because that attempt has added nothing to the line.
bool ResultList::Join(ResultLine& line, FractionText number) const {
  return Join(line, FractionOnly{number.value}) || Join(line, DecimalText{number.value});
}

bool ResultList::Join(ResultLine& line, FractionOnly number) const {
  return JoinNumber(line, FormatFraction(number.value));
}

bool ResultList::Join(ResultLine& line, PiMultipleOnly number) const {
  return JoinNumber(line, FormatPiMultiple(number.value));
}

bool ResultList::JoinNumber(ResultLine& line, std::optional<Text> number) const {
  if (!number) return false;
  std::ranges::replace(*number, u'.', decimalSeparator_);
  return Join(line, *number);
}

}  // namespace vardelo
