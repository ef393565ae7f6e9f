/*
 * Matches a word against one scale's spellings, first as it stands, then without a final "s".
 */
#include "physics/temperature_scales.h"

namespace vardelo {

bool NamesScale(Spellings scale, TextView word) {
  constexpr size_t kShortestWithPlural = 4;
  if (IsOneOf(word, scale)) return true;
  if (!word.ends_with(u's')) return false;
  word.remove_suffix(1);
  return word.size() >= kShortestWithPlural && IsOneOf(word, scale);
}

}  // namespace vardelo
