#pragma once

#include <algorithm>

#include "support/listing.h"

namespace vardelo {

struct SeparatorsCase {
  std::string_view input;
  int separators;
};

// Separators tell how many readings an input gets.
inline void ExpectSeparators(std::initializer_list<SeparatorsCase> cases) {
  for (const auto& [input, separators] : cases) {
    EXPECT_EQ(std::ranges::count(Enter(input), kSeparator), separators)
        << "for the input " << input;
  }
}

// The lines after the last separator.
inline Lines LastGroup(const Lines& lines) {
  return {std::ranges::find(lines.rbegin(), lines.rend(), kSeparator).base(), lines.end()};
}

}  // namespace vardelo
