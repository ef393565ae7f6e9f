#pragma once

#include "state/state.h"

// From the normalised line to the slots of the state. The router calls these in this order.

namespace vardelo {

// Cuts the line into value-and-word pairs, and tells whether every value could be computed.
bool SplitInputSlots(TextView workText, State& state);

// Makes a number-base request of a line that mentions "base" or "hex", and tells whether it did.
bool ApplyRadixOverride(State& state);

// Whether the typed line is arithmetic alone, though "2*pi", "9^(1/2)" or "5-1" was split as if it
// ended in a unit.
bool IsPlainArithmetic(const State& state);

// Whether the split cut an exponent off the unit word, as in "5 m^-2".
bool UnitLostItsExponent(const State& state);

// Brings the words into the spellings that the tables hold.
void NormalizeUnitWord(State& state);

// Whether the unit word was typed with a capital M or P, mega or peta, where the tables would read
// it as milli or pico: "Mm" is no millimetre.
bool MistakesCapitalPrefix(const State& state);

}  // namespace vardelo
