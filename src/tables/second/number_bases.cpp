/*
 * Reads typed digits in a base other than the parser's decimal and lists their value in several
 * bases, in decimal, as a Roman numeral and as a character. For binary and octal the digits are
 * cut from the typed text, and for an explicit base they come from the state's third unit field,
 * with the radix in its second value. Both ways end in ListDigits, which parses the digits or
 * reports that nothing can be computed.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "families/whole_numbers.h"
#include "numeric/number_base.h"
#include "state/messages.h"
#include "tables/second/blocks.h"

namespace vardelo {
namespace {

// These blocks read the digits from the typed text, where the parser saw a decimal number.

void ListDigits(TextView digits, int radix, ResultList& out) {
  const std::optional<double> value = ParseInBase(digits, radix);
  // The second test also refuses input that has no digits left after normalising.
  if (!value || NormalizeDigits(digits, radix).empty()) {
    ListCannotBeComputed(out);
    return;
  }
  // From kNumberBaseLimit upwards only the listing in bases is left out; the lines below still
  // follow.
  if (*value < kNumberBaseLimit) ListInBases(*value, out);
  out.Blank();
  out.Decimal(*value, u"      (decimal)");
  ListRomanNumeral(*value, out);
  ListCharacter(*value, out);
}

constexpr Unit kBinaryUnits[] = {
    {{u"bin", u"binary"}, AsTyped},
};
constexpr Unit kOctalUnits[] = {
    {{u"o", u"oct", u"octal"}, AsTyped},
};

template <int radix>
void ListDigitsBeforeWord(double, const State& state, ResultList& out) {
  // Cuts at the first letter of the unit word, so "17 oct" leaves "17 ", which is 15 in radix 8.
  const size_t wordStart = ToLower(state.typedText).find(state.gUnit1().front());
  ListDigits(TextView(state.typedText).substr(0, wordStart), radix, out);
}

// The parser makes "base 16" of "hex".
constexpr Unit kAnyBaseUnits[] = {
    {{u"base"}, AsTyped},
};

bool IsPlainDecimal(TextView digits) {
  // Fifteen digits stay below 2^53, so the double that holds the decimal reading is exact.
  return !digits.empty() && digits.size() <= 15 && digits.front() != u'0' &&
         std::ranges::all_of(digits, IsDigit);
}

void ListAnyBase(double asDecimal, const State& state, ResultList& out) {
  // Casting a double beyond the range of int is undefined, so a huge or NaN radix becomes 0 before
  // the cast.
  const double typedRadix = std::floor(state.gValue2());
  // No digit is valid in radix 0.
  const int radix =
      std::abs(typedRadix) <= std::numeric_limits<int>::max() ? static_cast<int>(typedRadix) : 0;
  const Text digits =
      (Contains(state.gUnit3(), u'-') ? u"-" : u"") + NormalizeDigits(state.gUnit3(), radix);
  out.Line(digits, u"     base ", typedRadix);
  out.Blank();
  ListDigits(digits, radix, out);

  // "19 base 8" may also ask how the decimal 19 is written in base 8.
  if (radix == 10 || !IsPlainDecimal(digits)) return;
  // For "19 base 16" the listing above gives 1 * 16 + 9 = 25, while this one writes the decimal 19
  // as 13 in base 16.
  out.Separator();
  out.Line(digits, u"     [base 10]");
  out.Blank();
  out.Line(FormatInBase(asDecimal, radix), u"     base ", typedRadix);
  out.Line(FormatInBase(asDecimal, 2), u"     bin   [base 2 , b, binary]");
  out.Line(FormatInBase(asDecimal, 8), u"     oct   [base 8 , o, octal]");
  out.Line(FormatInBase(asDecimal, 16), u"     hex   [base 16, h]");
  ListRomanNumeral(asDecimal, out);
  ListCharacter(asDecimal, out);
}

}  // namespace

std::vector<UnitBlock> NumberBaseBlocks() {
  return {
      {kBinaryUnits, ListDigitsBeforeWord<2>},
      {kOctalUnits, ListDigitsBeforeWord<8>},
      {kAnyBaseUnits, ListAnyBase},
  };
}

}  // namespace vardelo
