#pragma once

#include "numeric/number_text.h"
#include "text/text.h"

// What the listings of air and of the liquids have in common.

namespace vardelo {

inline constexpr TextView kDensityHeading = u"density (Dichte, densité):";
inline constexpr TextView kOtherConditionsHint = u"for other local parameters, enter :";

inline double ShownFahrenheit(double celsius) { return RoundToDecimals(celsius * 1.8 + 32, 3); }

}  // namespace vardelo
