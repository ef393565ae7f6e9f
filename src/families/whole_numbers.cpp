#include "families/whole_numbers.h"

#include "numeric/number_base.h"
#include "numeric/roman.h"

namespace vardelo {

void ListInBases(double value, ResultList& out) {
  out.Line(FormatInBase(value, 2), u"     base 2   [bin, b, binary]");
  out.Line(FormatInBase(value, 4), u"     base 4");
  out.Line(FormatInBase(value, 8), u"     base 8   [oct, o, octal]");
  out.Line(FormatInBase(value, 16), u"     base 16   [hex, h]");
  out.Line(FormatInBase(value, 32), u"     base 32");
  out.Line(FormatInBase(value, 64), u"     base 64");
}

void ListRomanNumeral(double value, ResultList& out) {
  if (value > 0 && value < kRomanLimit) out.Line(FormatRoman(value), u"      (roman)");
}

void ListCharacter(double value, ResultList& out) {
  if (value > 0 && value < 256) out.Line(Text(1, static_cast<char16_t>(value)), u"      (ASCII)");
}

}  // namespace vardelo
