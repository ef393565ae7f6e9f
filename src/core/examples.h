#pragma once

#include <span>

#include "text/text.h"

namespace vardelo {

// The lines of the example list: each an input, some with a remark in brackets after it.
std::span<const TextView> ExampleLines();

}  // namespace vardelo
