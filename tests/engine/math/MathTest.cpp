/*
 * Fixes the conventions that the geometry code shares: a left-handed frame, angles in degrees,
 * curves that stay within their keys, and paths addressed by distance.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include "engine/math/BezierPath.h"
#include "engine/math/Curve.h"

namespace engine {

TEST(Math, AnglesAreLeftHandedAndSurviveARoundTrip) {
  EXPECT_LT(glm::distance(Euler({0, 90, 0}) * Forward, Right), 1e-5f);
  EXPECT_LT(glm::distance(Euler({90, 0, 0}) * Forward, -Up), 1e-5f);
  // Angles come back in the range from 0 up to 360, so -30 returns as 330.
  EXPECT_LT(glm::distance(EulerAngles(Euler({45, 200, -30})), Vec3(45, 200, 330)), 1e-2f);
  for (Vec3 direction : {Right, Up, -Forward, Normalized({1, 2, 3})}) {
    EXPECT_LT(glm::distance(LookRotation(direction) * Forward, direction), 1e-5f);
  }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
  const Curve step{{0, 0}, {0.1f, 1}, {1, 1}, {2, 0}};
  // The flat stretch after the steep rise is where a plain smooth spline would swing above 1. The
  // range also covers times before the first key and after the last.
  for (float time = -1; time < 3; time += 0.01f) EXPECT_LE(step.Evaluate(time), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(9), 0);
}

TEST(BezierPath, IsAClosedLoopMeasuredByDistance) {
  const BezierPath loop({Right, Forward, -Right, -Forward});
  EXPECT_NEAR(loop.Length(), 2 * Pi, 0.1);
  const float quarter = loop.Length() / 4;
  // Distance wraps round the loop: three quarters backwards is one quarter forwards.
  EXPECT_LT(glm::distance(loop.PointAt(-3 * quarter), Forward), 1e-3f);
  EXPECT_LT(glm::distance(loop.RotationAt(quarter) * Forward, -Right), 1e-2f);
  EXPECT_NEAR(loop.ClosestDistance({-5, 1, 0}), 2 * quarter, 1e-3);
}

}  // namespace engine
