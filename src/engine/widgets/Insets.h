#pragma once

#include "engine/math/Math.h"

namespace engine {

class Registry;

/// Distances in from a rectangle's sides. In data: one number, [across, down] or [left, top, right, bottom].
struct Insets {
  static void Register(Registry& types);

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Insets operator*(float k) const { return {left * k, top * k, right * k, bottom * k}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

}  // namespace engine
