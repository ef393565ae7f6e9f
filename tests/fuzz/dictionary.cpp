// Writes the fuzzer's dictionary: every spelling, and the pieces that the parser reacts to.

#include <iomanip>
#include <iostream>

#include "constants/constants.h"
#include "support/spellings.h"

namespace vardelo {
namespace {

constexpr TextView kPieces[] = {
    u"pi",
    u"^-1",
    u"^(1/2)",
    u"hex",
    u" base ",
    u"sq ",
    u"cubic ",
    u"%rh",
    u"''",
    u"pA",
    u"mS",
    u"MS",
    u"Cal",
    u"mPa",
    u"1e308",
    u"1e-320",
    u"1e15",
    u"1e39",
    u"1.7976931348623157e308",
    u"2147483648",
    u"999999",
    u"000000",
    u" 1/2",
    u"Å",
    gMicroSign,
    gOhmSign,
};

// Writes one quoted line with every code as an \xNN escape, so quotes, backslashes and codes above
// 127 need no special case.
void WriteEntry(TextView entry) {
  std::cout << '"' << std::hex << std::setfill('0');
  // The stream keeps hex and the fill, but setw holds for one output and is set again for each
  // code. It pads to two digits without cutting, so codes must not exceed 255.
  for (const char16_t code : entry) std::cout << "\\x" << std::setw(2) << int{code};
  std::cout << "\"\n";
}

}  // namespace
}  // namespace vardelo

int main() {
  using vardelo::WriteEntry;
  std::ranges::for_each(vardelo::kPieces, WriteEntry);
  std::ranges::for_each(vardelo::UnitSpellings(), WriteEntry);
  std::ranges::for_each(vardelo::KeywordSpellings(), WriteEntry);
}
