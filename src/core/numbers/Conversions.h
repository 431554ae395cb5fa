#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

/// The nearest integer, ties to even. Throws `std::overflow_error` when it does not fit.
template <std::signed_integral Integer, class Number>
Integer RoundChecked(Number number) {
  if constexpr (std::integral<Number>) {
    if (std::in_range<Integer>(number)) return static_cast<Integer>(number);
  } else {
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::nearbyint(static_cast<double>(number));
    if (rounded >= Lowest && rounded < -Lowest) return static_cast<Integer>(rounded);
  }
  throw std::overflow_error("Value was either too large or too small for an integer");
}

/// Truncates toward zero. What does not fit becomes the nearest limit, and NaN becomes 0.
template <std::signed_integral Integer = int>
Integer Truncate(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(number)) return 0;
  if (number >= -static_cast<double>(Limits::min())) return Limits::max();
  return number <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(number);
}
