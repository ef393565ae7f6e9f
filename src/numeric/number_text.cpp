#include "numeric/number_text.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace vardelo {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// This is printf's "%G" rule, which the general format of std::to_chars follows.
Text WriteSignificantDigits(double value, int digits) {
  if (value == 0) return u"0";
  char buffer[32];
  char* const end =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

// Copies what can belong to a number from the front of a text, in the form std::from_chars reads.
class NumberScanner {
 public:
  explicit NumberScanner(TextView text) : rest_(text) {}

  // Skips the next character when it is one of `choices`.
  bool Accept(TextView choices) {
    if (!Contains(choices, Peek())) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Skips a sign, and tells whether it was a minus.
  bool AcceptSign() { return !Accept(u"+") && Accept(u"-"); }

  std::string Digits() {
    std::string digits;
    for (; IsDigit(Peek()); rest_.remove_prefix(1)) digits += static_cast<char>(rest_.front());
    return digits;
  }

 private:
  char16_t Peek() {
    while (!rest_.empty() && Contains(u" \t\n", rest_.front())) rest_.remove_prefix(1);
    return CharAt(rest_, 0);
  }

  TextView rest_;
};

// Saturates far beyond any exponent that the digits of a line could make up for.
long long ReadExponent(NumberScanner& scanner) {
  if (!scanner.Accept(u"EeDd")) return 0;
  const bool negative = scanner.AcceptSign();
  long long exponent = 0;
  for (const char digit : scanner.Digits()) {
    exponent = std::min((exponent * 10) + (digit - '0'), 1'000'000'000'000LL);
  }
  return negative ? -exponent : exponent;
}

// The mantissa with its noise removed, or nothing when it holds none.
std::optional<double> CleanMantissa(TextView mantissa) {
  const size_t point = mantissa.find(u'.');
  if (point == TextView::npos) return std::nullopt;

  const TextView decimals = mantissa.substr(point);
  const TextView shortened = mantissa.substr(0, mantissa.size() - 2);
  if (Contains(decimals, u"999999")) return ParseNumber(Text(shortened) + u"99999999999999");
  if (Contains(decimals, u"000000") && ParseNumber(mantissa.substr(0, mantissa.size() - 6)) > 0) {
    return ParseNumber(shortened);
  }
  return std::nullopt;
}

}  // namespace

Text NumberToText(double value) { return WriteSignificantDigits(value, kDoubleDigits); }

Text NumberToText(float value) { return WriteSignificantDigits(value, kFloatDigits); }

std::optional<Text> FormatDecimal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  Text text = NumberToText(value);

  const TextView mantissa = TextView(text).substr(0, text.find(u'E'));
  if (const std::optional<double> clean = CleanMantissa(mantissa)) {
    text.replace(0, mantissa.size(), NumberToText(*clean));
  } else if (std::abs(value) < 1e308) {
    return text;  // The common case: reading it back would change nothing.
  }
  const std::optional<double> readBack = ParseNumber(text);
  if (!readBack) return std::nullopt;
  return NumberToText(*readBack);
}

double WithoutNoise(double value) {
  const std::optional<Text> text = FormatDecimal(value);
  return text ? ParseNumber(*text).value_or(value) : value;
}

std::optional<double> ParseNumber(TextView text) {
  NumberScanner scanner(text);
  const bool negative = scanner.AcceptSign();
  const std::string whole = scanner.Digits();
  std::string digits = scanner.Accept(u".,") ? whole + scanner.Digits() : whole;

  const size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) return 0;
  const long long pointAt = std::ssize(whole) + ReadExponent(scanner);
  digits += 'e' + std::to_string(pointAt - std::ssize(digits));

  double value = 0;
  const bool inRange =
      std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
  const bool belowOne = pointAt <= static_cast<long long>(firstSignificant);
  if (!inRange && !belowOne) return std::nullopt;
  return negative ? -value : value;
}

double RoundToDecimals(double value, int decimals) {
  char buffer[std::numeric_limits<double>::max_exponent10 + 32];
  const auto written =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals);
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, value);
  return value;
}

float RoundToDecimals(float value, int decimals) {
  return static_cast<float>(RoundToDecimals(static_cast<double>(value), decimals));
}

double Log10Abs(double value) {
  constexpr double kLog10OfE = 0.434294481903252;  // To 15 digits, like every listed number.
  return value == 0 ? 0 : std::log(std::abs(value)) * kLog10OfE;
}

}  // namespace vardelo
