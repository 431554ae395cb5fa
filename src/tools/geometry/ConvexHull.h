#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

/// The outline of points on the ground. Heights are carried along, but play no part.
namespace tools::ConvexHull {

/// 0 when the three lie on a line, 1 when they turn clockwise and 2 when counter-clockwise.
int Orientation(engine::Vec3 p, engine::Vec3 q, engine::Vec3 r);
/// The corners counter-clockwise, from the first point of least x. None for fewer than three points.
std::optional<std::vector<engine::Vec3>> Compute(const std::vector<engine::Vec3>& points);

}  // namespace tools::ConvexHull
