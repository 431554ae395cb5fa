#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

Vec3 CubicBezier(Vec3 from, Vec3 control1, Vec3 control2, Vec3 to, float t);

/// A smooth loop through anchor points, measured by distance. Distances wrap around.
/// In data: the list of anchors.
class BezierPath {
public:
  BezierPath() = default;
  explicit BezierPath(const std::vector<Vec3>& anchors);

  float Length() const { return distances.empty() ? 0 : distances.back(); }
  Vec3 PointAt(float distance) const;
  /// Faces along the path.
  Quat RotationAt(float distance) const;
  /// How far along the path its nearest point to `point` lies.
  float ClosestDistance(Vec3 point) const;

private:
  std::vector<Vec3> points;  ///< The last repeats the first.
  std::vector<float> distances;
};

}  // namespace engine
