/*
 * Taps eight times, 0.2 seconds apart, and expects the final speed multiplier at exactly twice its
 * resting value, then back there after two seconds without a tap.
 */
#include "city/taps/TapProcessor.h"

#include "support/GameTest.h"

namespace {

using TapProcessorTest = GameTest;

TEST_F(TapProcessorTest, SteadyTappingDoublesTheSpeedWhichThenFallsBack) {
  Boot();
  const IParameter& speed = *Cities::Current().Parameters()["SpeedMultiplierFinal"];
  const SecuredDouble atRest = speed.Value();
  for (int tap = 0; tap < 8; ++tap) {
    Tap(engine::Vec2(270, 260));
    Run(0.2);
  }
  EXPECT_EQ(speed.Value(), atRest * 2);
  Run(2);
  EXPECT_EQ(speed.Value(), atRest);
}

}  // namespace
