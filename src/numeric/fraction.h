#pragma once

#include <optional>

#include "text/text.h"

// Exact-looking forms of a number. Each gives nothing when no such form fits.

namespace vardelo {

inline constexpr int kMaxDenominator = 60;
inline constexpr double kFractionTolerance = 1e-14;

// "27/50", "2  27/50", "- 1/2" or "-2  1/2". A whole number has no fraction.
std::optional<Text> FormatFraction(double value);

// The fractional part as (i ± √j)/k with i, j and k up to 10: "sqr(2)/2", "(1  sqr(3)/2)".
std::optional<Text> FormatSurd(double value);

// "(2/3)*pi ", "2*pi " or "(sqr(2)/2)*pi ".
std::optional<Text> FormatPiMultiple(double value);

}  // namespace vardelo
