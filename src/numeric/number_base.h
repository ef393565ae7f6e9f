#pragma once

#include <optional>

#include "text/text.h"

// The digits are "0" to "9", then the characters from "A" on in code order: 35 is "Z", 36 is "["
// and 63 is "v".

namespace vardelo {

// From here on a double's 15 digits no longer hold every whole number.
inline constexpr double kNumberBaseLimit = 1e15;

// The digits of the whole part, with its sign; a note in their place from kNumberBaseLimit on.
// Empty when the whole part is 0, the radix is below 2 or a digit has no character.
Text FormatInBase(double value, int radix);

// The digits as ParseInBase reads them: without "-" and outer blanks, and in capitals where the
// radix is too small to tell the cases apart.
Text NormalizeDigits(TextView digits, int radix);

// Negative when a "-" stands anywhere; 0 for no digits. Fails on a character that is no digit of
// the radix, and beyond the range of a double.
std::optional<double> ParseInBase(TextView digits, int radix);

}  // namespace vardelo
