#pragma once

#include "text/text.h"

namespace vardelo {

// The typed line as the parser splits it: lower case, "pi" in digits, the evaluator's operators
// for powers and roots, signs spelled out ("%" as "o/o"), and ten blanks at the end.
Text NormalizeInput(TextView typedText);

// The arithmetic that the typed line begins with, ready for EvaluateExpression.
Text LeadingArithmetic(TextView typedText);

}  // namespace vardelo
