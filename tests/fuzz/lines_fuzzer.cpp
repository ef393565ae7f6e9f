// Types arbitrary lines into one run. Each byte of the input is a character code, and code 0 is
// the Enter key; the first byte picks the decimal separator.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <ranges>

#include "core/router.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

void Require(bool holds, std::string_view what, TextView line) {
  if (holds) return;
  std::cerr << what << ": |" << ToUtf8(line) << "|\n";
  std::abort();
}

bool HoldsWord(TextView line, TextView word) {
  const size_t at = line.find(word);
  return at != TextView::npos && !IsSmallLetter(CharAt(line, at - 1)) &&
         !IsSmallLetter(CharAt(line, at + word.size()));
}

void CheckResultLine(TextView line) {
  Require(std::ranges::all_of(line, [](char16_t code) { return code > 0 && code < 256; }),
          "a code outside the code page", line);
  // In a large radix, "inf" and "nan" are proper numbers.
  if (Contains(line, u"     base ")) return;
  Require(!HoldsWord(line, u"inf") && !HoldsWord(line, u"nan"), "no finite number", line);
}

void TypeLines(TextView keys, char16_t decimalSeparator) {
  State state;
  ResultList out(decimalSeparator);
  for (const auto line : std::views::split(keys, u'\0')) {
    EvaluateLine(TextView(line.begin(), line.end()), state, out);
    std::ranges::for_each(out.Lines(), CheckResultLine);
  }

  EvaluateLine(u"1 mi", state, out);
  Require(out.Lines().size() > 5 && out.Lines()[5] == u"1760   yd  [yard]",
          "the next request fails after", keys);
}

}  // namespace
}  // namespace vardelo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size > 0) {
    vardelo::TypeLines(vardelo::Text(data + 1, data + size), data[0] % 2 == 0 ? u'.' : u',');
  }
  return 0;
}
