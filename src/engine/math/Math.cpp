/*
 * Wraps, normalises and steps values, and converts between angles in degrees and quaternions;
 * EulerAngles undoes Euler by reading the angles off the rotated axes.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down makes negatives wrap upwards: -90 with a length of 360 gives -90 + 360 = 270. A
  // tiny negative can round to `length` itself, which the next line turns into 0.
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, Right) * glm::angleAxis(angles.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * Right;
  const Vec3 forward = rotation * Forward;
  // Rounding can push the component just past 1, where asin would give NaN.
  Vec3 angles{std::asin(std::clamp(-forward.y, -1.0f, 1.0f)), 0, 0};
  if (std::abs(forward.y) < 0.99999f) {
    angles.y = std::atan2(forward.x, forward.z);
    angles.z = std::atan2(right.y, (rotation * Up).y);
  } else {
    // Looking straight up or down, y and z are the same turn.
    angles.y = std::atan2(-right.z, right.x);
  }
  angles = glm::degrees(angles);
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return NoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // Forward is parallel to up here. For (0, 1, 0) the helper axis is (0, 0, 1), which makes right
  // (-1, 0, 0).
  if (right == Vec3(0)) right = Normalized(glm::cross(Vec3(forward.z, forward.x, forward.y), forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace engine
