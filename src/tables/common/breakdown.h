#pragma once

#include <array>
#include <cmath>

#include "numeric/number_text.h"
#include "state/result_list.h"

namespace vardelo {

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
  out.Line(angle < 0 ? u"-" : u"", DecimalText{degrees}, u"° ", DecimalText{minutes}, u"' ",
           DecimalText{seconds}, u"'' ", remark...);
}

}  // namespace vardelo
