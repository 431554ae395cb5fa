#pragma once

#include <cmath>

#include "engine/math/Math.h"

// Degrees about the vertical. Clockwise is as seen from above: to the right of the way one faces.
namespace tools {

/// In [0, 360).
inline float ClockwiseAngle(engine::Vec3 from, engine::Vec3 to) {
  const float angle = glm::degrees(std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z));
  return angle < 0 ? angle + 360 : angle;
}

inline float CounterClockwiseAngle(engine::Vec3 from, engine::Vec3 to) { return ClockwiseAngle(to, from); }

inline engine::Vec3 TurnedClockwise(engine::Vec3 direction, float degrees) {
  return engine::Euler({0, degrees, 0}) * direction;
}

}  // namespace tools
