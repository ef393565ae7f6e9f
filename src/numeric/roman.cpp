/*
 * Writes and reads Roman numerals through one table of symbols and values. Both directions take
 * the first entry that matches, so they depend on the table's order. Writing subtracts each value
 * from the rounded number; reading adds each value and drops its symbol from the text.
 */
#include "numeric/roman.h"

#include <cmath>

namespace vardelo {
namespace {

struct Symbol {
  TextView text;
  double value;
};

// From the largest down, so that a subtractive pair is tried before its first character.
constexpr Symbol kSymbols[] = {
    {u"\x9E", 1'000'000},
    {u"\x90\x9E", 900'000},
    {u"\x9D", 500'000},
    {u"\x90\x9D", 400'000},
    {u"\x90", 100'000},
    {u"\x8E\x90", 90'000},
    {u"\x8F", 50'000},
    {u"\x8E\x8F", 40'000},
    {u"\x8E", 10'000},
    {u"M\x8E", 9000},
    {u"\x8D", 5000},
    {u"M\x8D", 4000},
    {u"M", 1000},
    {u"CM", 900},
    {u"D", 500},
    {u"CD", 400},
    {u"C", 100},
    {u"XC", 90},
    {u"L", 50},
    {u"XL", 40},
    {u"X", 10},
    {u"IX", 9},
    {u"V", 5},
    {u"IV", 4},
    {u"I", 1},
};

// Looks only at unbroken runs, so "VIV" passes and is read as 9.
bool RepeatsTooOften(TextView numeral) {
  return ContainsAny(numeral, {u"IIII", u"VV", u"XXXX", u"LL", u"CCCC", u"DD", u"MMMM", u"\x8D\x8D",
                               u"\x8E\x8E\x8E\x8E", u"\x8F\x8F", u"\x90\x90\x90\x90", u"\x9D\x9D",
                               u"\x9E\x9E\x9E\x9E"});
}

}  // namespace

Text FormatRoman(double value) {
  double rest = std::rint(value);
  if (rest >= kRomanLimit) return {};

  Text numeral;
  for (const Symbol& symbol : kSymbols) {
    // 1994 takes "M", "CM", "XC" and "IV". The limit above keeps the largest symbol to three in a
    // row.
    while (rest >= symbol.value) {
      numeral += symbol.text;
      rest -= symbol.value;
    }
  }
  return numeral;
}

std::optional<double> ParseRoman(TextView text) {
  Text capitals = AsciiToUpper(text);
  RemoveAll(capitals, u"-");
  TextView rest = Trim(capitals);
  if (rest.empty() || RepeatsTooOften(rest)) return std::nullopt;

  double sum = 0;
  while (!rest.empty()) {
    // Pairs match before single characters, so "XIV" is 10 + 4; with "I" ahead of "IV" it would be
    // 16.
    const Symbol* const symbol = std::ranges::find_if(
        kSymbols, [rest](const Symbol& candidate) { return rest.starts_with(candidate.text); });
    if (symbol == std::end(kSymbols)) return std::nullopt;
    sum += symbol->value;
    rest.remove_prefix(symbol->text.size());
  }
  return sum;
}

}  // namespace vardelo
