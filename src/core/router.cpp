/*
 * Turns one typed line into a list of results. The line is kept in the state and split into slots,
 * and these choose between constants, unit tables, the calculator and a notice that nothing can be
 * computed. The unit tables are tried in turn until one answers, and the calculator gets what they
 * leave. A listing that holds only frame lines is replaced by the notice.
 */
#include "core/router.h"

#include "constants/constants.h"
#include "core/calculator.h"
#include "core/input_slots.h"
#include "core/normalize.h"
#include "state/messages.h"
#include "tables/common/readings.h"
#include "tables/first/first_table.h"
#include "tables/second/second_table.h"
#include "tables/third/third_table.h"

namespace vardelo {
namespace {

enum class Route { kConstants, kUnitTables, kCalculator, kCannotBeComputed };

// Fills the slots from the typed text, and tells who is to answer.
Route ParseRequest(State& state) {
  const Text workText = NormalizeInput(state.typedText);
  state.slots = {};
  // The normalised text ends in padding, so front() exists even for an empty line. A leading
  // letter passes this test; a digit, sign or bracket does not.
  state.gConstantsRoute = workText.front() > u';';

  const bool computed = SplitInputSlots(workText, state);
  // Digits such as "1E999" or "FF" are neither arithmetic nor a word to clean.
  if (ApplyRadixOverride(state)) return Route::kUnitTables;
  if (IsPlainArithmetic(state)) {
    // For "5-1" the split may have left a false unit; the typed line itself stays in the state.
    state.slots = {};
    return Route::kCalculator;
  }
  if (!computed) return Route::kCannotBeComputed;

  // Asked before the words are respelled, but a constants request takes precedence over the
  // answer.
  const bool lostExponent = UnitLostItsExponent(state);
  NormalizeUnitWord(state);
  if (state.gConstantsRoute) return Route::kConstants;
  return lostExponent ? Route::kCalculator : Route::kUnitTables;
}

bool UnitTableChain(const State& state, ResultList& out) {
  return ConvertUnitsFirstTable(state, out) || ConvertUnitsSecondTable(state, out) ||
         ConvertUnitsThirdTable(state, out);
}

// What frames a listing answers nothing alone, as when every number of it overflowed.
bool ListsNothing(const ResultList& out) {
  return std::ranges::all_of(out.Lines(), [](TextView line) {
    return line.empty() || line == kSeparatorLine || IsGravityHeader(line);
  });
}

Outcome DispatchEvaluation(Route route, State& state, ResultList& out) {
  switch (route) {
    case Route::kConstants:
      return ShowConstantOrMaterial(state, out);
    case Route::kUnitTables:
      if (MistakesCapitalPrefix(state) || !UnitTableChain(state, out)) AutreCas(state, out);
      break;
    case Route::kCalculator:
      AutreCas(state, out);
      break;
    case Route::kCannotBeComputed:
      ListCannotBeComputed(out);
      break;
  }
  return Outcome::kListed;
}

}  // namespace

Outcome EvaluateLine(TextView typedText, State& state, ResultList& out) {
  state.typedText = typedText;
  ReplaceAll(state.typedText, u"Å", u"Ao");
  out.Clear();
  const Outcome outcome = DispatchEvaluation(ParseRequest(state), state, out);
  if (outcome == Outcome::kListed && ListsNothing(out)) {
    out.Clear();
    ListCannotBeComputed(out);
  }
  return outcome;
}

}  // namespace vardelo
