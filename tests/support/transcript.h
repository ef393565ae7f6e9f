#pragma once

#include <iosfwd>

namespace vardelo {

// Copies a transcript, with the results that the calculator gives in place of those it held:
//
//   === a fresh run; the title is free text
//   # a comment
//   > 2.54
//   |2  27/50|
//   > exit
//   (quit)
//
// State carries from one input to the next; "===" and a quit start a fresh run.
void Replay(std::istream& transcript, std::ostream& replayed, char16_t decimalSeparator);

}  // namespace vardelo
