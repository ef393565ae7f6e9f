#pragma once

#include <array>
#include <span>

#include "numeric/measures.h"
#include "text/text.h"

namespace vardelo {

// A value and the lower-case word after it: "6 ft 2 in" fills two slots.
struct InputSlot {
  double value = 0;
  Text unit;
};

// Everything that a run knows. Nothing of it outlives the run.
// A name that begins with "g" is shared state or a value that it starts from (gValue1, gPi), one
// with "k" a constant (kFoot); the window's controls and the calculator keep their own names
// (Text1, List1, AutreCas).
struct State {
  // The request in hand; each Enter sets it afresh.
  Text typedText;  // Case kept, for the readings that depend on it.
  std::array<InputSlot, 5> slots;
  bool gConstantsRoute = false;  // The line begins with a word, not with a value.

  // The gravity behind every weight-force unit, and where on earth it holds.
  double gLocalGravity = kStandardGravity;  // m/s2
  double gLatitude = 46;                    // degrees
  double gAltitude = 150;                   // m

  // The conditions at which material properties are computed. As floats they show seven digits.
  float gAirTemperature = 25;  // °C
  float gAirPressure = 1;      // bar
  float gAirHumidity = 60;     // percent

  // The main quantity, or the keyword.
  double gValue1() const { return slots[0].value; }
  TextView gUnit1() const { return slots[0].unit; }

  // The pairs after it. A number-base request has its radix in gValue2 and its digits in gUnit3.
  double gValue2() const { return slots[1].value; }
  TextView gUnit2() const { return slots[1].unit; }
  double gValue3() const { return slots[2].value; }
  TextView gUnit3() const { return slots[2].unit; }
  std::span<const InputSlot> ExtraParameters() const { return std::span(slots).subspan(1); }

  // Whether `piece` stands anywhere in the typed line, in exactly this case.
  bool Typed(TextView piece) const { return Contains(typedText, piece); }
};

// Whether the run goes on after a request.
enum class Outcome { kListed, kQuit };

}  // namespace vardelo
