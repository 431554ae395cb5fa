/*
 * Spawns gates from short descriptions, then changes gold, lit buildings, events or prestige and
 * checks whether the gated object is active. The last test does the same with pieces of the real
 * interface. A gate reacts to what happens after it was spawned, so the order of the calls is part
 * of each test.
 */
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "support/GameTest.h"

namespace {

using Pellum::EventType;
using Pellum::Settings;

class GatesTest : public GameTest {
protected:
  void SetUp() override { Boot(); }
};

TEST_F(GatesTest, AGateStaysOpenForGoodExceptWhileTheTutorialHoldsTheInterface) {
  const char* data = "LockUIGold: {id: rich, requiredGold: 500}";
  const engine::SceneObject& gate = Spawn(data);
  Cities::Current().SetGold(499);
  EXPECT_FALSE(gate.IsActive());
  Cities::Current().SetGold(500);
  // The gold falls below the requirement again, yet the gate stays open.
  Cities::Current().SetGold(0);
  EXPECT_TRUE(gate.IsActive());
  // A new gate with the same id is open at once although there is no gold, so the opening is
  // remembered by id.
  EXPECT_TRUE(Spawn(data).IsActive());

  Settings::SetLockUI(true);
  EXPECT_FALSE(gate.IsActive());
  Settings::SetLockUI(false);
  EXPECT_TRUE(gate.IsActive());
}

TEST_F(GatesTest, CountsOnlyTheBuildingsThatItSawLightUp) {
  Light("A1");
  const engine::SceneObject& lit = Spawn("LockUILitBuilding: {id: lit, requiredBuildingLit: 2}");
  const engine::SceneObject& either =
      Spawn("LockUIEventLitBuilding: {id: either, eventName: XpChanged, requiredBuildingLit: 9}");
  // A1 was lit before the gate existed and does not count: A2 is the first of the two required, A3
  // the second.
  Light("A2");
  EXPECT_FALSE(lit.IsActive());
  Light("A3");
  EXPECT_TRUE(lit.IsActive());

  EXPECT_FALSE(either.IsActive());
  // Two buildings are far from the nine required, so it is the event alone that opens this gate.
  EventDispatcher::Instance().Dispatch(EventType::XpChanged);
  EXPECT_TRUE(either.IsActive());
}

TEST_F(GatesTest, APrestigeOpensEvenAGateThatWaitsForNoRealEvent) {
  // The name differs in case from the real event, so a change of gold does not open the gate.
  const engine::SceneObject& gate = Spawn("LockUIEvent: {id: never, eventName: goldchanged}");
  Cities::Current().AddGold(1);
  EXPECT_FALSE(gate.IsActive());
  Cities::Current().DataStorage().SetPrestigeCount(1);
  // The lock that shuts an ordinary open gate does not keep this one closed after a prestige.
  Settings::SetLockUI(true);
  EXPECT_TRUE(gate.IsActive());
}

TEST_F(GatesTest, TheWheelTheShopAndTheVideoBoostsComeWithTheSecondHouse) {
  const char* pieces[] = {"Menu/Wheel", "Menu/Shop", "Hud/Offers"};
  Light("A1");
  for (const char* piece : pieces) EXPECT_FALSE(Named(piece).IsActive()) << piece;
  Light("A2");
  for (const char* piece : pieces) EXPECT_TRUE(Named(piece).IsActive()) << piece;
}

}  // namespace
