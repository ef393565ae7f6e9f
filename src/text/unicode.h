#pragma once

#include <string>
#include <string_view>

#include "text/text.h"

namespace vardelo {

// The text as it is shown and copied. Control codes become their control pictures, so that a
// result stays one visible line; the large Roman numerals become overlined letters.
std::string ToUtf8(TextView text);

// Reads back whatever ToUtf8 writes. A character outside the code page reads as "?".
Text FromUtf8(std::string_view utf8);

}  // namespace vardelo
