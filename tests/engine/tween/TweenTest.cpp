/*
 * Starts tweens on a box, runs the clock and checks where things stand part of the way and at the
 * end. A tween is built as a chain that adds steps in order; With makes the next step share its
 * time with the one before, and Eased shapes the step just added. The count callback adds to
 * completed, which tells whether and how often an end was reached.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
protected:
  Tweens() { Step(); }

  float X() const { return box.Position().x; }

  SceneObject& box = SceneObject::Create("Box");
  int completed = 0;
  const std::function<void()> count = [this] { ++completed; };
};

TEST(Eases, HaveTheirKnownValuesAndMeetBothEnds) {
  using enum Ease;
  // The shares follow the usual formulas: OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75. Back and
  // elastic go past 1, since they overshoot before they settle.
  for (const auto& [ease, time, share] : {std::tuple{OutQuad, 0.5f, 0.75f},
                                          {InQuad, 0.5f, 0.25f},
                                          {InOutCubic, 0.75f, 0.9375f},
                                          {OutSine, 0.5f, 0.7071f},
                                          {OutExpo, 0.5f, 0.9688f},
                                          {OutBack, 0.5f, 1.0877f},
                                          {OutElastic, 0.15f, 1.3536f},
                                          {OutBounce, 0.5f, 0.7656f}}) {
    EXPECT_NEAR(Evaluate(ease, time), share, 1e-3) << static_cast<int>(ease);
  }
  for (int ease = 0; ease <= static_cast<int>(InOutBounce); ++ease) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 1e-6f), 0, 2e-3) << ease;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 1 - 1e-6f), 1, 2e-3) << ease;
  }
}

TEST_F(Tweens, StepsRunInTurnOrTogetherFromWhereThingsThenStand) {
  Tween(box)
      .Wait(0.5f)
      .Move({4, 0, 0}, 1)
      .With()
      .Scale(3, 0.5f)
      .Call(count)
      .Move({0, 0, 0}, 1)
      .Eased(Ease::Linear)
      .OnComplete(count);
  // The move reads its start when its turn comes, after the wait, so it sets out from 2 and not
  // from 0. Half a second into it, the default ease has covered 0.75 of the way: 2 + 2 * 0.75 =
  // 3.5.
  box.SetPosition({2, 0, 0});
  Run(1);
  EXPECT_NEAR(X(), 3.5, 1e-3);
  EXPECT_NEAR(box.LocalScale().y, 3, 1e-3);
  EXPECT_EQ(completed, 0);
  Run(1);
  // The callback ran when the first move ended at 1.5 seconds, and the linear way back from 4 is
  // now half done. The chain ends at 2.5, which makes the second count.
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_EQ(completed, 1);
  Run(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completed, 2);
}

TEST_F(Tweens, FromJumpsAtOnceAndComesBackLeavingTheOtherAxesAlone) {
  box.SetPosition({0, 1, 0});
  Tween(box).MoveY(21, 1).From();
  EXPECT_EQ(box.Position().y, 21);
  // The x set here must survive, since MoveY writes y alone. At half time y is 21 - 20 * 0.75 = 6.
  box.SetPosition({7, 21, 0});
  Run(0.5);
  EXPECT_NEAR(box.Position().y, 6, 1e-3);
  Run(1);
  EXPECT_EQ(box.Position(), Vec3(7, 1, 0));
}

TEST_F(Tweens, LoopsRestartOrRunBackAndForth) {
  float restarting = 0;
  Tween(box).Value(0, 1, 1, [&](float v) { restarting = v; }).Eased(Ease::Linear).Loops(Tween::Forever);
  Tween(box).Move({1, 0, 0}, 1).Eased(Ease::Linear).Loops(4, Tween::Loop::Yoyo).OnComplete(count);
  Run(1.25);
  EXPECT_NEAR(restarting, 0.25, 1e-3);
  // The second pass runs backwards, so a quarter into it x is 1 - 0.25. After four passes, an even
  // number, the box is back at 0.
  EXPECT_NEAR(X(), 0.75, 1e-3);
  Run(3.25);
  EXPECT_NEAR(restarting, 0.5, 1e-3);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, RotateTakesTheShorterWayAndSpinEveryTurn) {
  SceneObject& wheel = SceneObject::Create("Wheel");
  Tween(box)
      .Rotate({0, 0, 340}, 1)
      .Eased(Ease::Linear)
      .With()
      .Of(wheel)
      .Spin({0, 0, -1000}, 1)
      .Eased(Curve{{0, 0}, {3, 1}});
  Run(0.5);
  // The shorter way to 340 is 20 degrees back, and half of that is 350. The spin keeps its full
  // -1000: half is -500, which two added turns make 220. The curve's keys run to 3 but are fitted
  // to the one second.
  EXPECT_NEAR(box.LocalEulerAngles().z, 350, 0.1);
  EXPECT_NEAR(wheel.LocalEulerAngles().z, 220, 0.1);
}

TEST_F(Tweens, ABezierArcsBetweenItsEnds) {
  Tween(box).Bezier({0, 10, 0}, {8, 10, 0}, {8, 0, 0}, 1).Eased(Ease::Linear);
  Run(0.5);
  // Halfway, the four points weigh 1, 3, 3 and 1 eighths: x = (3 * 8 + 8) / 8 = 4 and y = (3 * 10
  // + 3 * 10) / 8 = 7.5.
  EXPECT_NEAR(distance(box.Position(), Vec3(4, 7.5, 0)), 0, 1e-3);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsStillAndInactiveTargetsGoOn) {
  Time::SetScale(0);
  box.SetActive(false);
  Tween(box).Move({1, 0, 0}, 0.1f);
  Tween(box).Scale(2, 0.1f).Unscaled();
  Run(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(box.LocalScale().x, 2);
}

TEST_F(Tweens, KilledOnesNeverCompleteAndOthersAreSpared) {
  SceneObject& other = SceneObject::Create("Other");
  Tween(box).Wait(0.1f).OnComplete(count);
  Tween(other).Wait(0.1f).Id("timer").OnComplete(count);
  const Tween spared = Tween(other).Wait(1).OnComplete(count);
  Tween::Kill(box);
  Tween::KillId("timer");
  Run(0.5);
  // This tween shares its target with the one killed by id, so it shows that KillId goes by the id
  // and not by the target.
  EXPECT_TRUE(spared);
  Tween::KillAll();
  EXPECT_FALSE(spared);
  Run(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, CompleteJumpsToTheEnd) {
  Tween(box).Wait(5).Move({3, 0, 0}, 5).Loops(3).OnComplete(count);
  const Tween endless = Tween(box).Wait(1).Loops(Tween::Forever).OnComplete(count);
  Tween::Complete(&box);
  EXPECT_EQ(X(), 3);
  // The one count is from the tween with three loops. The endless one has no end to jump to, so it
  // stops without completing.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(endless);
}

TEST_F(Tweens, TheyEndWithTheirTargetOrSubjectEvenWhenTheyDestroyItThemselves) {
  SceneObject& other = SceneObject::Create("Other");
  Tween(box).Move({1, 0, 0}, 1).OnUpdate([this] { box.Destroy(); }).OnComplete(count);
  // Its target is the other object, but it scales the box, so it has to end when the first tween
  // destroys the box.
  Tween(other).Of(box).Scale(2, 1).OnComplete(count);
  Run(2);
  EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, ACallbackMayThrowOrStartAnotherTween) {
  // The throw is reported but does not break the chain: the completion still runs, and it starts a
  // new tween from inside a callback.
  Tween(box).Call([] { throw std::runtime_error("blown"); }).OnComplete([this] { Tween(box).Call(count); });
  Step(2);
  EXPECT_EQ(TakeUncaught().size(), 1);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine
