#pragma once

#include <optional>

#include "text/text.h"

// Beyond "M", the codes 141, 142, 143, 144, 157 and 158 stand for 5000 to 1000000.

namespace vardelo {

// The first number that the symbols cannot write.
inline constexpr double kRomanLimit = 4'000'000;

// The numeral of the rounded value; empty unless that lies above 0 and below kRomanLimit.
Text FormatRoman(double value);

// Reads either case and ignores "-". Lenient about order ("IC" is 101), but fails on the empty
// text, on a foreign character and on a symbol that is repeated too often ("IIII", "VV").
std::optional<double> ParseRoman(TextView text);

}  // namespace vardelo
