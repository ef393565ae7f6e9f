#pragma once

#include <optional>

#include "text/text.h"

// Numbers to text and back. Texts are written with "."; the result list alone knows the user's
// decimal separator.

namespace vardelo {

// A finite number to 15 significant digits (a float to 7), without trailing zeros; in E notation
// ("1E-05") below 0.0001 and where the whole part would need more digits.
Text NumberToText(double value);
Text NumberToText(float value);

// NumberToText without floating-point noise: six 9s in a row after the point round the number
// up, six 0s cut its last two digits. Fails when the text would not read back as a finite number.
std::optional<Text> FormatDecimal(double value);

// The number that FormatDecimal shows; `value` itself where that fails.
double WithoutNoise(double value);

// The number at the start of `text`, 0 when there is none. Takes "," for ".", "D" for "E", and
// skips blanks even between digits. Fails only beyond the range of a double.
std::optional<double> ParseNumber(TextView text);

// Rounds the exact binary value, ties to even.
double RoundToDecimals(double value, int decimals);
float RoundToDecimals(float value, int decimals);

// The decimal logarithm of the absolute value; 0 for 0.
double Log10Abs(double value);

}  // namespace vardelo
