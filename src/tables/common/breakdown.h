#pragma once

#include <array>
#include <cmath>

#include "numeric/number_text.h"
#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// The sign of a value typed in parts, such as -6 ft 2 in, -1 h 30 min or -12° 30'. A first number
// below 0, or a 0 with a minus before it as in -0° 30', makes the whole negative; each further
// number then counts by its magnitude, so -12° -30' is -12° 30' too. After a first number of 0 or
// more, each keeps its own sign.
struct CompoundSign {
  CompoundSign(double first, const State& state)
      : negative(first < 0 || (first == 0 && Trim(state.typedText).starts_with(u'-'))) {}

  // A further number, as it counts in the whole.
  double Of(double further) const { return negative ? -std::abs(further) : further; }

  // A number as the text of the whole shows it, behind a single minus.
  double Shown(double number) const { return negative ? std::abs(number) : number; }

  bool negative;
};

// A negative compound text is a minus and the text of the magnitude: -1h 30min 0s.
inline TextView MinusIf(bool negative) { return negative ? u"-" : u""; }

// Breaks a value into whole units and ever smaller ones, `subdivisions` to the one before: hours
// with {60, 60} give hours, minutes and seconds. The last is rounded to `decimals`; where that
// fills a larger unit, it is carried.
template <size_t count>
std::array<double, count + 1> BreakDown(double value, const double (&subdivisions)[count],
                                        int decimals) {
  std::array<double, count + 1> amounts{};
  for (size_t i = 0; i < count; ++i) {
    amounts[i] = std::floor(value);
    value = (value - amounts[i]) * subdivisions[i];
  }
  amounts[count] = RoundToDecimals(value, decimals);

  for (size_t i = count; i > 0; --i) {
    if (amounts[i] >= subdivisions[i - 1]) {
      amounts[i] = 0;
      amounts[i - 1] += 1;
    }
  }
  return amounts;
}

// Lists an angle as -12° 30' 15'', then a blank and the pieces of `remark`.
void ListDegreesMinutesSeconds(double angle, ResultList& out, const auto&... remark) {
  const auto [degrees, minutes, seconds] = BreakDown(std::abs(angle), {60, 60}, 2);
  out.Line(MinusIf(angle < 0), DecimalText{degrees}, u"° ", DecimalText{minutes}, u"' ",
           DecimalText{seconds}, u"'' ", remark...);
}

}  // namespace vardelo
