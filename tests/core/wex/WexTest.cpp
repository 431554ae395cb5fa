#include <array>
#include <set>

#include "core/wex/FixedLengthQueue.h"
#include "core/wex/RandomPickers.h"
#include "core/wex/SceneUtilities.h"
#include "core/wex/Singletons.h"
#include "support/EngineTest.h"

namespace {

class Wex : public EngineTest {};

TEST_F(Wex, EachNewItemPushesAtMostOneOldOneOutOfAFixedLengthQueue) {
  FixedLengthQueue<int> queue(3);
  for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
  EXPECT_FALSE(queue.Contains(1));
  queue.SetCapacity(1);
  queue.Enqueue(5);
  EXPECT_EQ(queue.Count(), 3);
  EXPECT_EQ(queue.Dequeue(), 3);
}

TEST_F(Wex, ASequenceDealsEveryIndexOnceBetweenResets) {
  wex::SequenceRandom deck(3);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ((std::set{deck.RandomPop(), deck.RandomPop(), deck.RandomPop()}), (std::set{0, 1, 2}));
    EXPECT_FALSE(deck.IsReady());
    deck.Reset(0);
  }
}

TEST_F(Wex, WeightsSetTheChances) {
  const wex::WeightsIntRandom picker({1, 0, 3});
  std::array<int, 3> draws{};
  for (int i = 0; i < 1000; ++i) ++draws.at(picker.Random());
  EXPECT_NEAR(draws[0], 250, 50);
  EXPECT_EQ(draws[1], 0);
  EXPECT_THROW(wex::WeightsFloatRandom({0}).Random(), std::runtime_error);
}

TEST_F(Wex, AMonoSingletonIsMadeOnDemandAndALaterCopyDestroysItself) {
  struct Beacon : wex::MonoSingleton<Beacon> {};
  Beacon* first = &Beacon::Instance();
  engine::SceneObject::Create("Second").Add<Beacon>();
  Step();
  EXPECT_EQ(world.FindAll<Beacon>(), std::vector{first});
}

TEST_F(Wex, ANewFrameLiesAtItsOffsetsOnAStretchedAndAFixedAxis) {
  engine::SceneObject& parent = Spawn("Frame: {size: [200, 100]}");
  engine::Frame& bar = wex::RectTransformUtil::Create("Bar", parent, {{0, 1}, {1, 1}}, {10, -30}, {-20, -5});
  EXPECT_EQ(bar.RectIn(parent), (engine::Rect{{-90, 20}, {80, 45}}));
}

TEST_F(Wex, AFlatRayMeasuresInWorldUnitsWhateverItsDirectionsLength) {
  engine::SceneObject::Create("Box").Add<engine::BoxCollider>();
  const auto hit = wex::RayCastUtil::RayCast({-3, 0}, {10, 0}, 3, 1);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  EXPECT_FALSE(wex::RayCastUtil::RayCast({-3, 0}, {10, 0}, 2, 1));
}

}  // namespace
