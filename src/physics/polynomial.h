#pragma once

#include <array>
#include <cmath>
#include <concepts>

namespace vardelo {

// A fit of degree six, and the range of its variable in which it holds.
struct ClampedPolynomial {
  double xMin;
  double xMax;
  std::array<double, 7> coefficients;  // From the constant term up.
};

template <std::floating_point Number>
void ClampInPlace(Number& x, double xMin, double xMax) {
  if (x < xMin) {
    x = static_cast<Number>(xMin);
  } else if (x > xMax) {
    x = static_cast<Number>(xMax);
  }
}

// Clamps the caller's variable first, so that the listing can name the value that was used.
template <std::floating_point Number>
double EvalClampedPolynomial(Number& x, const ClampedPolynomial& polynomial) {
  ClampInPlace(x, polynomial.xMin, polynomial.xMax);
  double sum = 0;
  int power = 0;
  for (const double coefficient : polynomial.coefficients) {
    sum += coefficient * std::pow(static_cast<double>(x), power++);
  }
  return sum;
}

}  // namespace vardelo
