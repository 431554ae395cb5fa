/*
 * Evaluates a piecewise cubic Hermite curve. A binary search finds the keys on either side of the
 * time, and the slope at each comes from the straight lines to its neighbours. Slopes are worked
 * out anew in each call.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` is above zero even where two keys share a
  // time.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  const auto index = static_cast<std::size_t>(after - keys.begin());
  const Key& from = keys[index - 1];
  const float span = after->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (after->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (SlopeAt(index - 1) * rest - SlopeAt(index) * t);
}

float Curve::SlopeAt(std::size_t index) const {
  const auto secant = [&](std::size_t from) {
    const float span = keys[from + 1].time - keys[from].time;
    return span > 0 ? (keys[from + 1].value - keys[from].value) / span : 0;
  };
  if (index == 0) return secant(0);
  if (index + 1 == keys.size()) return secant(index - 1);
  // The harmonic mean is never steep enough to carry the curve past a key.
  const float before = secant(index - 1);
  const float after = secant(index);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
