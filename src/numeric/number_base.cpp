/*
 * Converts between a double and its digits in a given radix. Writing divides the whole part down,
 * while reading adds up place values from the last character. Both map digits from 10 up to
 * characters by one shared offset, so they must change together.
 */
#include "numeric/number_base.h"

#include <cmath>
#include <cstdint>

namespace vardelo {
namespace {

constexpr int kLetterOffset = u'A' - 10;
// This is 200, which is written as character code 255.
constexpr int kLargestDigit = 255 - kLetterOffset;
constexpr int kLargestCaselessRadix = 36;

std::optional<int> DigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A') return c - kLetterOffset;
  return std::nullopt;
}

}  // namespace

Text FormatInBase(double value, int radix) {
  if (!std::isfinite(value)) return {};
  // This must precede the cast below, which is defined only for values that fit 64 bits.
  if (std::abs(value) >= kNumberBaseLimit) return u" > 10^15 !!  ";
  if (radix < 2) return {};

  Text digits;
  // The lowest digit comes out first: 43 in base 16 gives "B", then "2", and is reversed to "2B".
  for (auto rest = static_cast<std::int64_t>(std::abs(value)); rest > 0; rest /= radix) {
    const std::int64_t digit = rest % radix;
    if (digit > kLargestDigit) return {};
    digits += static_cast<char16_t>(digit + (digit < 10 ? u'0' : kLetterOffset));
  }
  if (value <= -1) digits += u'-';
  std::ranges::reverse(digits);
  return digits;
}

Text NormalizeDigits(TextView digits, int radix) {
  Text withoutSign(digits);
  RemoveAll(withoutSign, u"-");
  const TextView trimmed = Trim(withoutSign);
  return radix <= kLargestCaselessRadix ? AsciiToUpper(trimmed) : Text(trimmed);
}

std::optional<double> ParseInBase(TextView digits, int radix) {
  const Text normalized = NormalizeDigits(digits, radix);
  double sum = 0;
  for (size_t place = 0; place < normalized.size(); ++place) {
    const std::optional<int> digit = DigitValue(normalized[normalized.size() - 1 - place]);
    if (!digit || *digit >= radix) return std::nullopt;
    // A leading zero is harmless even where its place value would overflow.
    if (*digit != 0) sum += *digit * std::pow(radix, place);
    if (!std::isfinite(sum)) return std::nullopt;
  }
  // The normalized copy has lost its minus, so the original text is searched.
  return Contains(digits, u'-') ? -sum : sum;
}

}  // namespace vardelo
