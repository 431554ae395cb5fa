#include "tools/geometry/ConvexHull.h"

#include <algorithm>

namespace tools::ConvexHull {
namespace {

using engine::Vec3;

float GroundDistance(Vec3 a, Vec3 b) { return length(engine::Vec2(a.x - b.x, a.z - b.z)); }

/// The corner after `corner`. Of points in line the farthest wins, or the walk could turn back on itself.
Vec3 NextCorner(Vec3 corner, const std::vector<Vec3>& points) {
  Vec3 candidate = corner;
  for (const Vec3 point : points) {
    const int turn = Orientation(corner, point, candidate);
    if (turn == 2 || (turn == 0 && GroundDistance(corner, point) > GroundDistance(corner, candidate)))
      candidate = point;
  }
  return candidate;
}

}  // namespace

int Orientation(Vec3 p, Vec3 q, Vec3 r) {
  // Doubles hold these products exactly, so that points in line give exactly 0.
  const double turn = double{q.z - p.z} * (r.x - q.x) - double{q.x - p.x} * (r.z - q.z);
  if (turn == 0) return 0;
  return turn > 0 ? 1 : 2;
}

std::optional<std::vector<Vec3>> Compute(const std::vector<Vec3>& points) {
  if (points.size() < 3) return std::nullopt;
  std::vector<Vec3> hull;
  // A start in the middle of an edge is never come back to, so any corner seen before ends the walk.
  const auto seen = [&](Vec3 point) {
    return std::ranges::any_of(hull, [&](Vec3 corner) { return GroundDistance(corner, point) == 0; });
  };
  Vec3 corner = std::ranges::min(points, {}, [](Vec3 point) { return point.x; });
  for (; !seen(corner); corner = NextCorner(corner, points)) hull.push_back(corner);
  return hull;
}

}  // namespace tools::ConvexHull
