#pragma once

#include <initializer_list>
#include <span>
#include <variant>

#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// Lists lines that depend on the request. It may leave conditions in `state` for later requests.
using KeywordListing = void (*)(State& state, ResultList& out);

// A stretch of a block: one fixed line, a run of fixed lines, or a listing. Fixed lines show as
// they are written, with "." whatever the user's decimal separator.
using Passage = std::variant<TextView, std::span<const TextView>, KeywordListing>;

// Keywords that share an answer. They are spelled as the parser leaves them: lower case, without
// a plural "s", with "mu" for "µ".
//
// The measured constants are the CODATA values of 1986. Most are followed by their bare value, on
// a line of its own, which a double click turns into the next input.
struct KeywordBlock {
  std::initializer_list<TextView> spellings;
  std::initializer_list<Passage> passages;
  Outcome outcome = Outcome::kListed;
};

}  // namespace vardelo
