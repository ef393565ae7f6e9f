/*
 * Turns one number into labelled result lines, with a range check ahead of the Roman numeral and
 * the character.
 */
#include "families/whole_numbers.h"

#include "numeric/number_base.h"
#include "numeric/roman.h"

namespace vardelo {

void ListInBases(double value, ResultList& out) {
  // FormatInBase returns an empty text for 0, so the digit is supplied here.
  const auto digits = [value](int radix) { return value == 0 ? u"0" : FormatInBase(value, radix); };
  out.Line(digits(2), u"     base 2   [bin, b, binary]");
  out.Line(digits(4), u"     base 4");
  out.Line(digits(8), u"     base 8   [oct, o, octal]");
  out.Line(digits(16), u"     base 16   [hex, h]");
  out.Line(digits(32), u"     base 32");
  out.Line(digits(64), u"     base 64");
}

void ListRomanNumeral(double value, ResultList& out) {
  if (value > 0 && value < kRomanLimit) out.Line(FormatRoman(value), u"      (roman)");
}

void ListCharacter(double value, ResultList& out) {
  // The cast drops the decimals, so 65.9 is listed as "A".
  if (value > 0 && value < 256) out.Line(Text(1, static_cast<char16_t>(value)), u"      (ASCII)");
}

}  // namespace vardelo
