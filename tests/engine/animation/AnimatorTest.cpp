/*
 * Plays clips on a figure whose child Body carries the animated values, and reads state, height
 * and camera size after stepping the engine. Position tracks are added to Body's resting height of
 * 10. Clips change by trigger, by flag, by their own next entry or by a direct call, and with fade
 * 0 such changes are immediate unless CrossFade asks for a blend.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Node.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
  float Height() const { return body.LocalPosition().y; }

  SceneObject& figure = Spawn(R"(
    Animator:
      animation:
        fade: 0
        clips:
          - {name: Idle, loop: true, tracks: [[Body, position.y, [[0, 0], [1, 1]]]]}
          - {name: Hop, length: 0.5, next: Idle, tracks: [[Body, position.y, 4]]}
          - {name: Zoom, tracks: [[Body, Camera.orthographicSize, [[0, 0], [1, 8]]]]}
        transitions: [{to: Hop, trigger: Hop}, {to: Zoom, flag: Near}, {from: Zoom, to: Idle, flag: Near, is: false}]
    children: [{name: Body, position: [0, 10, 0], Camera: {}}])");
  Animator& animator = *figure.Get<Animator>();
  SceneObject& body = *figure.Find("Body");
};

TEST_F(AnimatorTest, TheFirstClipLoopsAroundTheRestingPlaceAtTheAnimatorsSpeed) {
  animator.speed = 2.5f;
  Run(0.5);
  // Normalized time keeps counting past 1: 0.5 s * 2.5 = 1.25 loops, and the quarter lifts Body by
  // 0.25.
  EXPECT_NEAR(animator.NormalizedTime(), 1.25f, 0.05f);
  EXPECT_NEAR(Height(), 10.25f, 0.05f);
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceAndItsClipLeadsOn) {
  animator.SetTrigger("Hop");
  Step(2);
  EXPECT_EQ(Height(), 14);
  Run(0.6);
  // Hop ends after 0.5 s and leads to Idle. A trigger that was still set would start Hop again.
  EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, AFlagHoldsAStateWhichDrivesAMember) {
  animator.SetBool("Near", true);
  Run(2);
  EXPECT_EQ(body.Get<Camera>()->orthographicSize, 8);
  // Zoom has no position track, so Body is back at rest instead of keeping Idle's last height.
  EXPECT_EQ(Height(), 10);
  animator.SetBool("Near", false);
  Step();
  EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, ACrossFadeLastsAShareOfTheStateBeingLeft) {
  animator.Play("Hop");
  Step();
  animator.CrossFade("Idle", 0.4f);
  Run(0.1);
  // The fade takes 0.4 of Hop's 0.5 s, that is 0.2 s. After 0.1 s both clips weigh half: 10 + 4 /
  // 2 + 0.1 / 2 = 12.05.
  EXPECT_NEAR(Height(), 12.05f, 0.01f);
}

TEST_F(AnimatorTest, AStateThatDoesNotExistIsAnError) {
  EXPECT_THROW(animator.Play("Fly"), std::runtime_error);
  EXPECT_THROW(Spawn("Animator: {animation: {clips: [{name: Idle, next: Fly}]}}"), AssetError);
}

}  // namespace
}  // namespace engine
