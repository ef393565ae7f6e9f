#pragma once

#include "text/text.h"

namespace vardelo {

enum class LineForm { kResult, kExample };

// The input that a line of a list stands for: the line up to its first remark in brackets (in a
// result also up to an "="), with one blank for each pair of blanks.
Text CutAtResultLabel(TextView line, LineForm form);

}  // namespace vardelo
