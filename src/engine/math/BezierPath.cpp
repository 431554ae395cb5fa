/*
 * Flattens a closed curve through the anchors into short straight pieces and stores the running
 * distance at each point. Lookups by distance and by nearest point then work on those pieces
 * alone, so `points` and `distances` must stay the same length and in step.
 */
#include "engine/math/BezierPath.h"

#include <limits>

namespace engine {
namespace {

constexpr int SamplesPerSegment = 16;

}  // namespace

Vec3 CubicBezier(Vec3 from, Vec3 control1, Vec3 control2, Vec3 to, float t) {
  const float rest = 1 - t;
  // The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return rest * rest * (rest * from + 3 * t * control1) + t * t * (3 * rest * control2 + t * to);
}

BezierPath::BezierPath(const std::vector<Vec3>& anchors) {
  if (anchors.empty()) return;
  const auto anchor = [&](std::size_t index) { return anchors[index % anchors.size()]; };
  const auto heading = [&](std::size_t index) {
    // Adds the unit directions into and out of the anchor, so a long side counts no more than a
    // short one. Both segments that meet there use this heading, which keeps the join smooth.
    return Normalized(Normalized(anchor(index + 1) - anchor(index)) +
                      Normalized(anchor(index) - anchor(index + anchors.size() - 1)));
  };

  points.push_back(anchors.front());
  distances.push_back(0);
  for (std::size_t index = 0; index < anchors.size(); ++index) {
    const Vec3 from = anchor(index);
    const Vec3 to = anchor(index + 1);
    const float reach = glm::distance(from, to) * 0.36f;
    // Starts at 1 because the segment's first point is already stored; three anchors give 49
    // points.
    for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
      const Vec3 point = CubicBezier(from, from + heading(index) * reach, to - heading(index + 1) * reach, to,
                                     static_cast<float>(sample) / SamplesPerSegment);
      distances.push_back(distances.back() + glm::distance(points.back(), point));
      points.push_back(point);
    }
  }
}

Vec3 BezierPath::PointAt(float distance) const {
  if (Length() <= 0) return points.empty() ? Vec3(0) : points.front();
  distance = Repeat(distance, Length());
  // Finds the first point strictly beyond the distance, so the divisor below is above zero even
  // where points coincide.
  const auto next =
      static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
  return Lerp(points[next - 1], points[next],
              (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

Quat BezierPath::RotationAt(float distance) const {
  if (points.empty()) return NoRotation;
  // Looking a sample ahead and behind turns smoothly through the corners between samples.
  const float sample = Length() / static_cast<float>(points.size());
  return LookRotation(PointAt(distance + sample) - PointAt(distance - sample));
}

float BezierPath::ClosestDistance(Vec3 point) const {
  float best = 0;
  float bestGap = std::numeric_limits<float>::max();
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec3 direction = Normalized(points[index] - points[index - 1]);
    // The clamp keeps the projection within this piece.
    const float along = std::clamp(glm::dot(point - points[index - 1], direction), 0.0f,
                                   distances[index] - distances[index - 1]);
    const float gap = glm::distance(point, points[index - 1] + direction * along);
    if (gap < bestGap) {
      bestGap = gap;
      best = distances[index - 1] + along;
    }
  }
  return best;
}

}  // namespace engine
