#pragma once

#include <optional>

#include "text/text.h"

namespace vardelo {

// The value of an arithmetic text; 0 for the empty one. From the tightest binding down, each from
// left to right: brackets, ";" (power), ":" (square root with an optional coefficient), "*" and
// "/", "+" and "-". A blank between numbers adds, so "1 1/2" is 1.5.
//
// Each result is written back into the text with 15 digits, which keeps binary noise from piling
// up. Fails as soon as any step has no finite result.
std::optional<double> EvaluateExpression(TextView expression);

}  // namespace vardelo
