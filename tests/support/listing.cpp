/*
 * Runs a typed line through the router and returns its listing as UTF-8 for the tests to compare.
 */
#include "support/listing.h"

#include "core/router.h"
#include "text/unicode.h"

namespace vardelo {

Lines Shown(const ResultList& list) {
  Lines lines;
  for (const ResultLine& line : list.Lines()) lines.push_back(ToUtf8(line));
  return lines;
}

Lines Enter(std::string_view line, State& state) {
  ResultList list;
  EvaluateLine(FromUtf8(line), state, list);
  return Shown(list);
}

Lines Enter(std::string_view line) {
  // The state lives for this one line, so nothing carries over; a test of a sequence passes its
  // own.
  State state;
  return Enter(line, state);
}

void ExpectListed(std::initializer_list<ListedCase> cases) {
  for (const auto& [input, line] : cases) {
    EXPECT_THAT(Enter(input), testing::Contains(line)) << "for the input " << input;
  }
}

}  // namespace vardelo
