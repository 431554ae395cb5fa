#pragma once

#include "engine/math/Math.h"

namespace engine {

class Registry;

/// A point or a span of a rectangle, from (0, 0) at its lower left to (1, 1) at its upper right. In data:
/// center, top, bottom, left, right, top-left ..., fill, fill-x, fill-y, fill-top ..., [x, y] or
/// [x, y, x, y].
struct Anchor {
  static void Register(Registry& types);

  bool Stretches(int axis) const { return min[axis] != max[axis]; }
  Vec2 Middle() const { return (min + max) * 0.5f; }
  bool operator==(const Anchor&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

}  // namespace engine
