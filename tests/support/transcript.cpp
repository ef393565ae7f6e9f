/*
 * Replays a transcript by copying its titles, comments and inputs and computing the results
 * afresh.
 */
#include "support/transcript.h"

#include <istream>
#include <ostream>
#include <string>

#include "core/router.h"
#include "text/unicode.h"

namespace vardelo {

void Replay(std::istream& transcript, std::ostream& replayed, char16_t decimalSeparator) {
  constexpr std::string_view kQuitLine = "(quit)";
  State state;
  ResultList results(decimalSeparator);

  for (std::string line; std::getline(transcript, line);) {
    // Old results are dropped here, as new ones are written below each input.
    if (line.starts_with('|') || line == kQuitLine) continue;
    replayed << line << '\n';
    if (line.starts_with("===")) state = {};
    if (!line.starts_with('>')) continue;

    // Takes off the "> " mark; on a shorter line, erase stops at the end.
    if (EvaluateLine(FromUtf8(line).erase(0, 2), state, results) == Outcome::kQuit) {
      replayed << kQuitLine << '\n';
      // The next input must not see what the ended run left behind.
      state = {};
      continue;
    }
    for (const ResultLine& result : results.Lines()) replayed << '|' << ToUtf8(result) << "|\n";
  }
}

}  // namespace vardelo
