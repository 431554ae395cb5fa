/*
 * Steps one walker through baked clips, in which a frame of animation is a row of a texture, and
 * compares the row written to the shader with the animator's own position. DeltaFrame counts rows
 * from the start of the clip, ShownRow from the top of the texture. The two differ because a row
 * is written before the position advances.
 */
#include "city/walkers/BakedAnimator.h"

#include "support/EngineTest.h"

namespace {

class BakedAnimatorTest : public EngineTest {
protected:
  BakedAnimatorTest() {
    Spawn("{position: [0, 0, -5], Camera: {}}");
    Step();
    // The frame above has already moved the animator; waking it puts the default clip back at its
    // first row, 10.
    animator.WakeUp();
  }

  void Frame(double seconds) {
    platform.Time().Advance(seconds);
    world.Step();
  }
  // The shader gets the row as a fraction of the texture's 256 rows.
  float ShownRow() const { return walker.Get<engine::MeshRenderer>()->block.GetFloat("_OffsetY") * 256; }
  std::string Clip() const { return animator.CurrentClipData()->Name(); }

  // A clip lists its name, seconds, first and last row, speed and two flags, which are set for the
  // looping default clip. Walk covers 30 rows in 0.5 seconds, so 15 in a quarter; bow does the
  // same at double speed, so 15 in an eighth.
  engine::SceneObject& walker = Spawn(R"(
    MeshRenderer: {material: materials/walker}
    BakedAnimator:
      meshRenderer: self
      bakedData:
        mesh: quad
        texture: {width: 4, height: 256}
        clipDatas:
          - [wave, 0.15, 0, 9, 1, false, false]
          - [walk, 0.5, 10, 40, 1, true, true]
          - [bow, 0.5, 41, 71, 2, false, false])");
  BakedAnimator& animator = *walker.Get<BakedAnimator>();
};

TEST_F(BakedAnimatorTest, TheDefaultClipLoopsAndShowsTheRowBeforeEachAdvance) {
  for (const float row : {10, 25, 40, 10}) {
    Frame(0.25);
    EXPECT_EQ(ShownRow(), row);
  }
}

TEST_F(BakedAnimatorTest, OutOfViewItAdvancesWithoutWriting) {
  walker.SetPosition({100, 0, 0});
  Frame(0.25);
  Frame(0.25);
  // Row 10 is what was written while it was still in view, although two quarter seconds have moved
  // it on by 30.
  EXPECT_EQ(ShownRow(), 10);
  EXPECT_EQ(animator.DeltaFrame(), 30);
}

TEST_F(BakedAnimatorTest, ATriggerRestartsOnlyAClipThatDoesNotLoop) {
  Frame(0.25);
  animator.SetTrigger("walk");
  EXPECT_EQ(animator.DeltaFrame(), 15);

  animator.SetTrigger("bow");
  Frame(0.125);
  EXPECT_EQ(animator.DeltaFrame(), 15);
  animator.SetTrigger("bow");
  EXPECT_EQ(animator.DeltaFrame(), 0);
  Run(1);
  EXPECT_EQ(ShownRow(), 71);
}

TEST_F(BakedAnimatorTest, PlacesWithinAClipAreClampedAndUnknownNamesChangeNothing) {
  // Play takes a fraction of the clip and SetAnimation a row within it. Bow spans 71 - 41 = 30
  // rows, so 1.5 ends at 30; wave spans 9, so 50 ends at 9.
  animator.Play("bow", 0, 1.5f);
  EXPECT_EQ(animator.DeltaFrame(), 30);
  animator.Play("bow", 0, -1);
  EXPECT_EQ(animator.DeltaFrame(), 0);
  animator.SetAnimation("wave", 50);
  EXPECT_EQ(animator.DeltaFrame(), 9);

  animator.SetTrigger("fly");
  animator.Play("fly", 0, 0);
  EXPECT_EQ(animator.GetClipDuration("fly"), 0);
  EXPECT_EQ(Clip(), "wave");
  EXPECT_EQ(Logged("Invalid clip name!!!"), 3);
}

TEST_F(BakedAnimatorTest, ASequenceGetsPastUnknownAndLoopingClipsAndRestsInTheLast) {
  animator.SetTrigger("bow");
  animator.SetTriggerSequence({"wave", "bow"});
  EXPECT_EQ(Clip(), "bow");

  // A bow that has just begun is not cut short by a sequence, but one placed at its end gives way
  // at once.
  animator.Play("bow", 0, 1);
  animator.SetTriggerSequence({"wave", "fly", "walk", "bow"});
  EXPECT_EQ(Clip(), "wave");
  Frame(0.3);
  EXPECT_EQ(Clip(), "walk");
  // Walk loops and would not end by itself, so the sequence has to move on from it; bow, the last,
  // then stays.
  for (int frame = 0; frame < 5; ++frame) Frame(0.3);
  EXPECT_EQ(Clip(), "bow");
}

}  // namespace
