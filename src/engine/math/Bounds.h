#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = Forward;  ///< Of length 1.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box whose sides follow the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const Bounds& other) const {
    return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
  }

  std::array<Vec3, 8> Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = glm::mix(min, max, glm::bvec3(i & 1, i & 2, i & 4));
    return corners;
  }

  /// The smallest such box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    return Around(matrix * Vec4(Center(), 1),
                  abs(matrix[0]) * size.x + abs(matrix[1]) * size.y + abs(matrix[2]) * size.z);
  }
};

}  // namespace engine
