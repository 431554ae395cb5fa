/*
 * Spawns bulbs in a running city and follows them to their buildings, through changes of target,
 * power and skin, and through saving and reloading. The central figure is Expected, the power a
 * building has or has been promised: it must rise when a bulb sets off, follow the bulb's power on
 * the way, and fall back when the bulb turns elsewhere. Scary bulbs stand apart from this and from
 * the factory's count.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "city/WalkersTest.h"
#include "city/camera/CameraController.h"
#include "city/walkers/BakedAnimator.h"
#include "city/walkers/BulbModelStore.h"
#include "core/profile/Settings.h"
#include "economy/skins/SkinManager.h"
#include "platform/Random.h"

namespace {

using BulbFactoryTest = WalkersTest;

// Looks up the current city on each call, so a test that travels must do so before it sets a value
// here.
Parameters& Graph() { return Cities::Current().Parameters(); }

// A plain bulb brings a power of 1, so as many bulbs as the building requires are sent and the
// next one is spare. It outlives the lighting of A1 and is the one bulb that later enters A2.
TEST_F(BulbFactoryTest, BulbsAreSentOnlyAsFarAsTheyAreNeededAndTheRestWanderUntilTheNextBuildingOpens) {
  BuildingData& first = Open("A1");
  const int needed = static_cast<int>(first.RequiredBulbs().ToDouble());
  for (int i = 0; i < needed; ++i) EXPECT_EQ(NewBulb().data.toBuilding, first.id);
  Bulb& spare = NewBulb();
  EXPECT_EQ(spare.data.toBuilding, "");

  ASSERT_TRUE(Eventually([&] { return first.Lit(); }));
  EXPECT_EQ(first.Bulbs(), first.RequiredBulbs());
  EXPECT_EQ(Bulbs(), std::vector{&spare});
  EXPECT_EQ(Factory().Count(), 1);

  BuildingData& second = Open("A2");
  ASSERT_TRUE(Eventually([&] { return Factory().Count() == 0; }));
  EXPECT_EQ(second.Bulbs(), 1);
  EXPECT_EQ(Expected(second), 1);
}

TEST_F(BulbFactoryTest, ABulbWhoseBuildingIsLitBeforeItArrivesTurnsToAnother) {
  BuildingData& first = Open("A1");
  NewBulb();
  Light("A1");
  BuildingData& second = Open("A2");
  ASSERT_TRUE(Eventually([&] { return second.Bulbs() == 1; }));
  // The promise to A1 has to be withdrawn when the bulb turns away, or A1 would go on expecting
  // power that never arrives.
  EXPECT_EQ(Expected(first), first.Bulbs().ToDouble());
}

// The city's factor is set after the bulb has left, and still the target expects 5 * 2 * 1.5 = 15.
// An unknown skin falls back to the default model and loses the 1.5, which leaves 10.
TEST_F(BulbFactoryTest, PowerIsTheTypesTimesTheCitysTimesTheSkinsAndFollowsThemWhileTheBulbWalks) {
  SkinManager::Instance().HandleBuySuperSkins(true);
  SkinManager::Instance().SuperSkins().front()->powerMultiplier = 1.5;
  Light("A1");
  BuildingData& target = Open("A6");
  Bulb& bulb = NewBulb(BulbType::Type1);
  Graph().BulbPower->SetValue(2);
  EXPECT_EQ(Expected(target), 5 * 2 * 1.5);

  bulb.ChangeView("a skin of a later version");
  EXPECT_TRUE(bulb.Owner().GetInChildren<BulbModelView>()->Data().isDefault);
  EXPECT_EQ(Expected(target), 5 * 2);
}

TEST_F(BulbFactoryTest, EveryBulbHasAModelForEverySkin) {
  // This is a copy, so adding the scary skin does not change the manager's own list.
  std::vector<BulbSkinData*> skins = SkinManager::Instance().skins;
  skins.push_back(&SkinManager::Instance().ScarySkin());
  for (const BulbType type : {BulbType::Type0, BulbType::Type1, BulbType::Type2, BulbType::Scary}) {
    Bulb& bulb = NewBulb(type);
    for (const BulbSkinData* skin : skins) {
      bulb.ChangeView(skin->id);
      const auto shown = bulb.Owner().GetAllInChildren<BulbModelView>();
      // Exactly one model may remain, so a change of view also has to remove the one before it.
      ASSERT_EQ(shown.size(), 1);
      EXPECT_EQ(&shown.front()->Data(), skin);
    }
  }
}

TEST_F(BulbFactoryTest, TheCapacityIsRoundedDownAndTheSpecialChanceDecidesTheType) {
  // A capacity of 200.9 holds 200 bulbs. A chance of 0.25 makes about 50 of them special, with a
  // standard deviation near 6, so a margin of 20 hardly ever fails by chance.
  Graph().BulbCapacity->SetValue(200.9);
  Graph().BulbSpecial->SetValue(0.25);
  while (Factory().CanSpawn()) ASSERT_TRUE(Factory().SpawnRandomBulb(false));
  EXPECT_EQ(Factory().Count(), 200);
  EXPECT_NEAR(std::ranges::count(Bulbs(), BulbType::Type1, [](Bulb* bulb) { return bulb->data.bulbType; }),
              50, 20);
}

TEST_F(BulbFactoryTest, ASequenceStandsReadyAtOnceAndSetsOffASecondApartForTheQuickestBuilding) {
  Open("A3");
  BuildingData& quickest = Open("A1");
  // All three are counted at once but none is promised yet. The first leaves within half a second
  // and the second about a second after it, both for A1 although A3 is open too.
  Factory().SpawInSequence(3);
  EXPECT_EQ(Factory().Count(), 3);
  EXPECT_EQ(Expected(quickest), 0);
  Run(0.5);
  EXPECT_EQ(Expected(quickest), 1);
  Run(1);
  EXPECT_EQ(Expected(quickest), 2);
}

// Four bulbs are saved and two come back: the kept one with its raised power and its unknown skin
// key, and one of power 1. Together they make the power + 1 that A6 expects and finally holds.
TEST_F(BulbFactoryTest, SavedBulbsWalkOnAsTheyWereAndThoseThatMakeNoSenseAreDropped) {
  Light("A1");
  BuildingData& target = Open("A6");
  Bulb& kept = NewBulb();
  kept.UpdateParameter(7);
  kept.ChangeView("alien");
  const SecuredDouble power = kept.EffectivePower();
  NewBulb().data.bulbType = static_cast<BulbType>(9);
  NewBulb().data.from = 100000;
  NewBulb().data.toBuilding = "demolished";
  Factory().Save();

  Reload();
  ASSERT_EQ(Factory().Count(), 2);
  EXPECT_EQ(Bulbs().front()->data.skinKey, "alien");
  EXPECT_EQ(Expected(target), power.ToDouble() + 1);
  ASSERT_TRUE(Eventually([&] { return Factory().Count() == 0; }));
  EXPECT_EQ(target.Bulbs(), power + 1);

  // Both bodies are used again, and neither remembers its saved power.
  NewBulb();
  NewBulb();
  EXPECT_EQ(Factory().TotalBulbs(), 2);
}

TEST_F(BulbFactoryTest, ThePrestigeOfTheFactoryTakesNoDrawOfChanceAndSoShiftsNoSeededRun) {
  // The first seeding only serves to learn which number comes next. After the same seed, a single
  // draw inside Prestige would give another one.
  platform.random->Seed(7);
  const std::uint64_t next = platform.random->Next();
  platform.random->Seed(7);
  Factory().Prestige();
  EXPECT_EQ(platform.random->Next(), next);
}

TEST_F(BulbFactoryTest, AScaryBulbIsNeitherCountedNorSavedAndLeavesWhenItsTimeIsUp) {
  BuildingData& waiting = Open("A1");
  ASSERT_TRUE(Factory().SpawnScaryBulb());
  EXPECT_EQ(Factory().Count(), 0);
  // The two checks at 44 and 46 seconds enclose the moment it leaves.
  Run(44);
  EXPECT_EQ(Factory().ScaryBulbs().size(), 1);
  EXPECT_EQ(Expected(waiting), 0);
  Run(2);
  EXPECT_TRUE(Factory().ScaryBulbs().empty());
  EXPECT_TRUE(Bulbs().empty());
}

// The bulb walks by itself, so the camera is pointed at it just before the tap. The candies are
// read after four seconds, when they have had time to arrive.
TEST_F(BulbFactoryTest, TappingAScaryBulbGivesCandies) {
  Factory().SpawnScaryBulb();
  Run(1.5);
  TheCity().CameraController().Focus(Bulbs().front()->Owner());
  Tap("BulbFactory/ScaryBulb");
  EXPECT_TRUE(Factory().ScaryBulbs().empty());
  Run(4);
  EXPECT_EQ(Pellum::Settings::Candies(), 7);
}

TEST_F(BulbFactoryTest, BulbsCrossTheHarbourByShipAndWalkOnAshore) {
  Travel();
  const std::vector<CityNodeData>& nodes = TheCity().PathData().nodes;
  const auto water = std::ranges::find(nodes, VehicleType::Ship, &CityNodeData::vehicleType);
  ASSERT_NE(water, nodes.end());
  Bulb& bulb = NewBulb();
  const engine::SceneObject& ship = *bulb.Owner().Find("Ship");
  const BakedAnimator& legs = *bulb.Owner().GetInChildren<BakedAnimator>();
  // Placing the bulb on the first ship node and starting its walk there avoids waiting for a route
  // that happens to cross the water.
  bulb.Owner().SetPosition(water->pos);
  bulb.DoWalk(water->index, 0, {}, {}, {});
  Step();
  EXPECT_TRUE(ship.IsActive());
  EXPECT_EQ(legs.speed, 0);

  ASSERT_TRUE(Eventually([&] { return !ship.IsActive(); }));
  Run(0.6);
  EXPECT_GT(legs.speed, 0);
  EXPECT_EQ(bulb.Owner().Find("View")->LocalPosition().y, 0);
}

/// The city's number, frames a second, and the bulbs' speed.
class EntranceTest : public WalkersTest, public testing::WithParamInterface<std::tuple<int, int, int>> {};

// Each building is given one bulb by hand, so the result depends on the paths alone and not on how
// the factory picks a target.
TEST_P(EntranceTest, EveryBuildingIsReachedFromTheFactory) {
  const auto [cityNumber, framesPerSecond, speed] = GetParam();
  if (cityNumber == 2) Travel();
  Graph().BulbSpeed->SetValue(speed);
  for (Building* building : TheCity().Buildings()) {
    Bulb& bulb = NewBulb();
    Factory().SetBuildingTarget(bulb, bulb.data.from, *building);
  }

  constexpr int longestWalk = 300;
  // The limit is a walk of 300 units in whole seconds: 100 at speed 3, and 11 at speed 27. At 5
  // frames a second the fast bulb covers 5.4 units in one frame, so it can pass a node between two
  // frames. Time is advanced by hand to get frames of that length.
  for (int frame = 0; frame < longestWalk / speed * framesPerSecond && Factory().Count() > 0; ++frame) {
    platform.Time().Advance(1.0 / framesPerSecond);
    world.Step();
  }
  for (const BuildingData* building : Cities::Current().Buildings())
    EXPECT_EQ(building->Bulbs(), 1) << building->id;
}

// The speeds are a new bulb's, and the top level's with a video and tapping on top.
INSTANTIATE_TEST_SUITE_P(BothCities, EntranceTest,
                         testing::Combine(testing::Values(1, 2), testing::Values(60, 5),
                                          testing::Values(3, 27)));

}  // namespace
