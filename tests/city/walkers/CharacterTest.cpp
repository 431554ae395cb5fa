/*
 * Walks a character along a street of four nodes and records what its callbacks report. Walk
 * passes callbacks that fill reached and completions, so a test can tell nodes passed on the way
 * from the arrival. The nodes are 4 units apart and the speed is 4, so a stretch takes about a
 * second.
 */
#include "city/walkers/Character.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "economy/EconomyTest.h"
#include "engine/scene/Time.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One street that turns a corner at every node.
class CharacterTest : public SmallCityTest {
protected:
  CharacterTest() {
    const std::vector<engine::Vec3> corners{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    for (int to = 0; to < std::ssize(corners); ++to) {
      CityNodeData& node = street.nodes.emplace_back(to, corners[to]);
      for (int from = 0; from < std::ssize(corners); ++from)
        node.path.push_back(from + (to > from) - (to < from));
    }
    walker.SetPathData(street);
  }

  void Walk(int from, int to) {
    walker.DoWalk(
        from, to, {}, [this](int node) { reached.push_back(node); }, [this] { ++completions; });
  }

  engine::Vec3 Position() const { return walker.Owner().Position(); }

  CityPathData street;
  Character& walker = *Spawn("Character: {speed: 4}").Get<Character>();
  std::vector<int> reached;
  int completions = 0;
};

TEST_F(CharacterTest, ReportsEveryNodeButTheLastAndThenItsCompletionInEveryFrame) {
  Walk(0, 3);
  for (int frame = 0; frame < 600 && completions == 0; ++frame) {
    const engine::Vec3 before = Position();
    Step();
    // Speed 4 allows 4/60 of a unit per frame; the extra thousandth is for rounding. A jump at a
    // corner would exceed it.
    ASSERT_LE(glm::distance(before, Position()), 4.001f / 60);
  }
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  // The walker stops short of its last node, still facing along the final stretch, which runs
  // towards -x.
  EXPECT_NEAR(glm::distance(Position(), street.nodes[3].pos), 0.68f, 0.04f);
  EXPECT_LT((walker.Owner().Rotation() * engine::Forward).x, -0.9f);

  // The completion is reported again in each frame that it stands at the end: one plus three more.
  Step(3);
  EXPECT_EQ(completions, 4);
}

TEST_F(CharacterTest, ArrivesWhenOneFrameWouldCarryItFarPastItsNode) {
  walker.SetSpeed(30);
  Walk(0, 3);
  for (int frame = 0; frame < 4 && completions == 0; ++frame) {
    // 30 units a second for 0.2 seconds is 6 units, more than the 4 between nodes, yet no node may
    // be skipped.
    platform.Time().Advance(0.2);
    world.Step();
  }
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  EXPECT_EQ(completions, 1);
}

TEST_F(CharacterTest, AWalkBegunAtANodeGoesOnWithItsSecondNodeAndLeavesTheRunningCallbackWhole) {
  const auto witness = std::make_shared<int>();
  const auto turnBack = [this, witness](int node) {
    if (node != 2) return;
    // Starting a walk inside a callback replaces the stored callback. This local copy remains
    // usable even if that destroyed the captures, and the count shows that they are still held.
    const std::weak_ptr<int> captured = witness;
    Walk(2, 0);
    EXPECT_EQ(captured.use_count(), 3);  // The test's, `turnBack`'s, and that of the copy which is running.
  };
  walker.DoWalk(0, 3, {}, turnBack, [] { FAIL() << "The first walk was given up"; });
  Run(7);
  // The first walk's callback does not write to reached, so the 1 comes from the walk back: its
  // start, 2, and its end, 0, are not reported.
  EXPECT_THAT(reached, ElementsAre(1));
  EXPECT_GT(completions, 0);
}

TEST_F(CharacterTest, AWalkToWhereItStandsCompletesWithoutReachingANode) {
  Walk(0, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(reached, IsEmpty());
}

TEST_F(CharacterTest, StandsStillWithoutGameTimeAndIsSilentOnceTheCityHasShutDown) {
  engine::Time::SetScale(0);
  Walk(0, 3);
  Step(10);
  // The starting node is reported even though no game time passes.
  EXPECT_THAT(reached, ElementsAre(0));

  // Time runs again, so the silence that follows is due to the shutdown.
  engine::Time::SetScale(1);
  city.ShutDown();
  Walk(0, 3);
  Step(10);
  EXPECT_THAT(reached, ElementsAre(0));
  EXPECT_EQ(Position(), engine::Vec3(0));
}

TEST_F(CharacterTest, ARestoredWalkerStartsOnItsFirstStretchAndDoesNotGoBack) {
  Walk(1, 3);
  walker.SetRandomPositionOnStart();
  // The first stretch leads from (4, 0, 0) to (4, 0, 4), so x is fixed and z is drawn at random;
  // clamping z must leave it unchanged.
  EXPECT_FLOAT_EQ(Position().x, 4);
  EXPECT_EQ(Position().z, std::clamp(Position().z, 0.0f, 4.0f));
  Run(4);
  EXPECT_THAT(reached, ElementsAre(2));
}

}  // namespace
