/*
 * Boots the whole game and plays it through the helpers of GameTest, checking what survives scene
 * changes, prestiges, purchases and a disk that refuses writes. TheCity() and Cities::Current()
 * are asked again after a journey or reload, since the city object is replaced. Refusals are
 * checked by return value or by counting log messages, and simulated time has to pass before a
 * transition or a flight of icons is complete.
 */
#include "city/buildings/Block.h"
#include "city/factory/BulbFactory.h"
#include "city/particles/UIParticle.h"
#include "city/root/SceneTransition.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "monetisation/store/Store.h"
#include "support/FaultyFileSystem.h"
#include "support/GameTest.h"

namespace {

using Pellum::Settings;

class CityTest : public GameTest {
protected:
  CityTest() { Boot(); }

  // With a limit of 0 the fault applies from the first write. The working file system moves into
  // the fixture, so it stays alive while the faulty one is in use.
  void BreakTheDisk() {
    auto disk = std::make_unique<support::FaultyFileSystem>();
    disk->CutPowerAfter(0);
    healthyDisk = std::exchange(platform.files, std::move(disk));
  }

  std::unique_ptr<platform::FileSystem> healthyDisk;
};

TEST_F(CityTest, BothScenesShowEveryBuildingOfTheirCity) {
  for (const char* scene : {"City1", "City2"}) {
    EXPECT_EQ(world.SceneName(), scene);
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Compares addresses: the scene must work on the very object that Cities holds, as changes to
    // a copy would be lost to the rest of the game.
    EXPECT_EQ(&TheCity().CityData(), &Cities::Current());
    for (const BuildingData* data : Cities::Current().Buildings())
      EXPECT_TRUE(data->Building()) << data->ID();
    Travel();
  }
}

TEST_F(CityTest, APrestigeHappensOnceAndTheReloadedCityStartsWithFourBulbs) {
  Light("A1");
  TheCity().BulbFactory().SpawnRandomBulb(false);
  EXPECT_TRUE(TheCity().Prestige());
  // The first call leaves the city in the state Prestiging until it is reloaded, so a second one
  // is refused and logged instead of counting twice.
  EXPECT_FALSE(TheCity().Prestige());
  EXPECT_EQ(Logged("Cannot Prestige, CurrentState is Prestiging"), 1);

  Reload();
  EXPECT_EQ(Cities::PrestigeCount(), 1);
  EXPECT_FALSE(BuildingNamed("A1").Data().Lit());
  EXPECT_EQ(TheCity().BulbFactory().Count(), 4);
}

TEST_F(CityTest, APrestigeForDiamondsCosts75AndKeepsTheCity) {
  Light("A1");
  Run(3);
  // 74 is one short and 75 exactly enough, which pins the price and that a balance equal to it
  // suffices.
  Settings::SetDiamond(74);
  EXPECT_FALSE(TheCity().PrestigePlus());
  Settings::SetDiamond(75);
  EXPECT_TRUE(TheCity().PrestigePlus());
  EXPECT_EQ(Settings::Diamond(), 0);
  EXPECT_TRUE(BuildingNamed("A1").Data().Lit());
}

TEST_F(CityTest, ADiskThatCannotBeWrittenStopsNothing) {
  // The other city is unlocked while the disk still works, so that the later journey does not
  // depend on a failed save.
  Cities::OtherCity().Unlock();
  BreakTheDisk();
  EXPECT_TRUE(Light("A1").Data().Lit());
  Settings::SetDiamond(75);
  EXPECT_TRUE(TheCity().PrestigePlus());
  // Comes after PrestigePlus because it leaves the city in Prestiging until the reload.
  EXPECT_TRUE(TheCity().Prestige());
  Reload();
  EXPECT_EQ(engine::Time::Scale(), 1);
  Travel();
  EXPECT_EQ(world.SceneName(), "City2");
  EXPECT_EQ(Logged("Could not save the city to open"), 1);
  TheCity().OnQuit();
  TheCity().ShutDown();
  // A failed save must not keep the shutdown from reaching its final state.
  EXPECT_EQ(Cities::Current().CurrentState(), CityData::State::None);
  EXPECT_GT(Logged("Could not save"), 0);
}

TEST_F(CityTest, ACityThatWasLeftIsNotSavedAgain) {
  TheCity().ShutDown();
  TheCity().Save();
  EXPECT_EQ(Logged("Cannot save, CurrentState is None"), 1);
}

TEST_F(CityTest, TheLoadingScreenStaysTwoRealSecondsAndIgnoresASecondRequest) {
  SceneTransition& transition = *SceneTransition::Instance();
  // A handle turns false once its city is destroyed, so it shows when the old scene is really
  // gone, which a plain reference could not.
  const engine::Handle<City> left = City::Current();
  TheCity().ShutDown();
  transition.LoadScene("City1");
  transition.LoadScene("Launch");
  const std::int64_t taps = Settings::Taps();
  Run(1);
  Tap(engine::Vec2(30, 500));
  // The checks stand at about 1.8 and 2.2 seconds, either side of the two-second minimum. The tap
  // in between must not be counted while the loading screen is up.
  Run(0.8);
  EXPECT_TRUE(left && Named("LoadingScreen").IsActive());
  EXPECT_EQ(Settings::Taps(), taps);

  Run(0.4);
  EXPECT_FALSE(left || transition.Loading() || Named("LoadingScreen").IsActive());
  EXPECT_EQ(world.SceneName(), "City1");
}

TEST_F(CityTest, AProductIsGrantedOnceAndToTheCityThatItNames) {
  const SecuredDouble here = Cities::Current().Gold();
  const SecuredDouble there = Cities::OtherCity().Gold();
  Store::Instance().Purchase("starter_pack_city2");
  Run(4);
  EXPECT_EQ(Cities::Current().Gold(), here);
  EXPECT_GT(Cities::OtherCity().Gold(), there);

  const SecuredDouble diamonds = Settings::Diamond();
  Store::Instance().Purchase("levelup_tier_1");
  // Two frames in, the icons are still flying; the balances are read four seconds later, when they
  // have landed.
  Step(2);
  EXPECT_EQ(The<UIParticle>().InFlight(), 2);
  Run(4);
  EXPECT_GT(Cities::Current().Gold(), here);
  EXPECT_EQ(Settings::Diamond(), diamonds + 100);
}

TEST_F(CityTest, APacksCurrenciesBurstFromTheMiddleOfTheScreen) {
  Store::Instance().Purchase("levelup_tier_1");
  Step(2);
  const engine::Vec2 middle(platform.screen.width / 2.0f, platform.screen.height / 2.0f);
  const auto& icons = The<UIParticle>().Owner().Children();
  // Without this check the loop would pass on an empty list.
  ASSERT_GE(icons.size(), 6);
  for (const auto& icon : icons) {
    // The 100 is in canvas units and the positions are in pixels, hence the scale.
    EXPECT_LT(glm::distance(engine::Vec2(icon->Position()), middle), 100 * engine::Canvas::ScreenScale());
  }
}

TEST_F(CityTest, PowerGoesWhereLeastOfItIsWasted) {
  for (const char* name : {"A1", "A3", "A4"}) BuildingNamed(name).DataWrapper().UnlockImmediately();
  const auto needOf = [](const char* name) { return BuildingNamed(name).DataWrapper().NeededBulb(); };
  // The building with the smallest need that still takes the whole power is chosen. Exactly A3's
  // need goes to A3, though A4 could take it too; one more would waste 1 there and goes to A4.
  // When the power exceeds every need, the largest need wastes least.
  EXPECT_EQ(TheCity().GetCanEnterBuildingWithPower(1), &BuildingNamed("A1"));
  EXPECT_EQ(TheCity().GetCanEnterBuildingWithPower(needOf("A3")), &BuildingNamed("A3"));
  EXPECT_EQ(TheCity().GetCanEnterBuildingWithPower(needOf("A3") + 1), &BuildingNamed("A4"));
  EXPECT_EQ(TheCity().GetCanEnterBuildingWithPower(1e9), &BuildingNamed("A4"));
}

}  // namespace
