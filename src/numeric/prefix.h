#pragma once

#include "text/text.h"

namespace vardelo {

// The factor of the SI prefix that the lower-case `unitWord` begins with, read in the case that
// the user typed: "mw" is 1e6 in "5 MW" and 0.001 in "5 mW". 0 when it begins with no prefix, or
// is not found in the typed text.
double PrefixFactor(TextView unitWord, TextView typedText);

// The typed text from where the lower-case `unitWord` begins in it, case kept; empty when the word
// is not found.
Text TypedFromUnitWord(TextView unitWord, TextView typedText);

}  // namespace vardelo
