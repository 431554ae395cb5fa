/*
 * Counts particles over time, follows a nested effect to its end and looks at drawn pixels. A
 * system counts as playing until its last particle has died.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/DrawingTest.h"

namespace engine {
namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, ALoopRepeatsItsBurstsAndRateUntilStopped) {
  auto& system =
      *Spawn("ParticleSystem: {loop: true, rate: 10, bursts: [[0, 100]], lifetime: 5}").Get<ParticleSystem>();
  Run(2.25);
  // Bursts at 0, 1 and 2 s give 300, and the rate adds 22 of 22.5. None has reached the lifetime
  // of 5 s.
  EXPECT_EQ(system.ParticleCount(), 322);
  system.Stop();
  Run(2);
  EXPECT_EQ(system.ParticleCount(), 322);
  // The last particles were born near 2.25 s and die by 7.25 s; the clock now stands at 7.35 s.
  Run(3.1);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ItStopsOnlyWhenTheSystemsBelowHave) {
  // A handle is needed because the object destroys itself; it turns false once that has happened.
  const Handle<SceneObject> effect = &Spawn(R"(
    ParticleSystem: {duration: 0.1}
    ParticleCallback: {callbackMethod: Destroy}
    children: [{ParticleSystem: {duration: 0.1, bursts: [[0, 1]], lifetime: 1}}])");
  Run(0.9);
  EXPECT_TRUE(effect);
  Run(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, OverlayParticlesAreDrawnInScreenPixels) {
  Spawn(
      R"({position: [20, 70, 1], layer: Overlay, ParticleSystem: {bursts: [[0, 1]], sprite: Disc, size: 20}})");
  Step(2);
  const Bitmap picture = Picture();
  // Positions count from the bottom and rows from the top, so height 70 is row 30. The disc's
  // radius is 10, which leaves x = 35 outside.
  EXPECT_EQ(picture.At(20, 30).r, 255);
  EXPECT_EQ(picture.At(35, 30).r, 0);
}

}  // namespace
}  // namespace engine
