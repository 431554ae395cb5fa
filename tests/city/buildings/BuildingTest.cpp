/*
 * Plays whole frames of the first city and checks what a player sees of a building: its plot,
 * walls, cash sign, models and portrait, and what it pays. The tests act through taps or through
 * DataWrapper and Block, let time pass with Run or Step, and then compare two sides, the balance
 * that is credited and the counter in the header that trails behind it while icons fly. Gold and
 * diamonds are shared state outside the building, so tests take the balance before they act or set
 * it themselves.
 */
#include <map>

#include "city/buildings/Block.h"
#include "city/buildings/BuildingPreview.h"
#include "city/camera/CameraController.h"
#include "city/particles/UIParticle.h"
#include "core/profile/Settings.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/formulas/Parameter.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/format/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/hud/HeaderUI.h"

namespace {

using Pellum::Settings;

class BuildingViewTest : public GameTest {
protected:
  // Boot has to come before anything else, as the helpers below reach straight into the running
  // city.
  BuildingViewTest() { Boot(); }

  static SecuredDouble Gold() { return Cities::Current().Gold(); }
  static double Cycle(const Building& building) {
    return static_cast<double>(building.DataWrapper().EffectiveCollectDuration());
  }
  // Stage 0 is the model a building shows until it evolves, so this renderer tells nothing about a
  // building at a later stage.
  static engine::MeshRenderer& Walls(const Building& building) {
    return *building.EvolvedVisual(0).Get<engine::MeshRenderer>();
  }
  // Announces the power first and delivers it second, with the same Parameter for both calls. It
  // fills a building through its data alone, without a bulb walking there.
  static void Feed(BuildingData& data, SecuredDouble bulbs) {
    Parameter power(bulbs);
    data.BulbWillEntered(power);
    data.BulbEntered(power);
  }
  // The extra frame lets the camera take its new place before a test taps something at the
  // building.
  void LookAt(const Building& building) {
    TheCity().CameraController().Focus(building.Owner());
    Step();
  }
};

// The gold is chosen to fall on both sides of the price: one short, the tap buys nothing; three
// more make the cost plus 2, so exactly 2 must be left after the purchase. Half of the required
// bulbs then gives a light factor of 0.5, and the collider stays off until the building is lit.
TEST_F(BuildingViewTest, APlotIsBoughtWithATapThenFillsWithLightAndOnlyThenAnswersTaps) {
  Light("A1");
  Building& house = BuildingNamed("A2");
  const engine::BoxCollider& collider = *house.EvolvedVisual(0).GetInChildren<engine::BoxCollider>();
  LookAt(house);
  Cities::Current().SetGold(house.Data().UnlockCost() - 1);
  Tap("A2/Signs/Sale/Build");
  Run(0.5);
  EXPECT_FALSE(Walls(house).IsEnabled());

  Cities::Current().AddGold(3);
  Tap("A2/Signs/Sale/Build");
  Run(0.5);
  EXPECT_EQ(Gold(), 2);
  EXPECT_TRUE(Walls(house).IsEnabled());
  EXPECT_EQ(house.Owner().Position().y, 0);

  Feed(house.Data(), house.Data().RequiredBulbs() / 2);
  EXPECT_FLOAT_EQ(Walls(house).block.GetFloat("_LightFactor"), 0.5f);
  EXPECT_FALSE(collider.IsEnabled());
  house.DataWrapper().LitImmediately();
  EXPECT_TRUE(collider.IsEnabled());
}

// Separates three moments: income falling due, the tap that credits it, and the icon that lands
// and moves the counter. Five cycles without a tap leave the gold as it was, and the tap then pays
// a single EffectiveCollectValue, not five, so waiting income does not pile up.
TEST_F(BuildingViewTest, IncomeWaitsForATapAndIsCreditedAtOnceButCountedWhenItLands) {
  Building& house = Light("A1");
  LookAt(house);
  Run(3);
  const SecuredDouble before = Gold();
  const engine::Text& counter = *Named("Header/Gold/Label").Get<engine::Text>();
  const std::string shown = counter.GetText();
  Run(Cycle(house) * 5);
  EXPECT_EQ(Gold(), before);

  Tap("A1/Signs/Roof/Earning/Cash");
  const SecuredDouble earned = house.DataWrapper().EffectiveCollectValue();
  EXPECT_FALSE(house.DataWrapper().Collectable());
  EXPECT_EQ(Gold(), before + earned);
  Step();
  // One frame after the tap the balance has already grown, but the label must still show the old
  // text.
  EXPECT_EQ(counter.GetText(), shown);
  Run(1.3);
  EXPECT_EQ(Gold(), before + earned);
  EXPECT_EQ(Cities::Current().ShownGold(), before + earned);
  EXPECT_NE(counter.GetText(), shown);
}

TEST_F(BuildingViewTest, AnAutomaticBuildingPaysEveryCycleAndShowsNoCash) {
  Building& house = Light("A1");
  house.Data().SetAutoCollect(true);
  const SecuredDouble before = Gold();
  // Stopping in the middle of the fourth cycle keeps the count at three payments even if frame
  // times round a little to either side.
  Run(Cycle(house) * 3.5);
  EXPECT_EQ(Gold(), before + house.DataWrapper().EffectiveCollectValue() * 3);
  EXPECT_FALSE(house.Owner().Find("Cash")->IsActive());
}

// With so short a cycle the next income is due within the frame that follows a collection, so the
// sign has to come back although hardly any time passed without it.
TEST_F(BuildingViewTest, TheCashComesBackEvenWhenACycleIsShorterThanAFrame) {
  Building& house = Light("A1");
  Parameter haste(0.001);
  house.Data().AddDurationParameter(haste);
  Step(2);
  house.DataWrapper().Collect(true);
  Step(2);
  EXPECT_TRUE(house.Owner().Find("Cash")->IsActive());
  // The parameter is a local of this test, so it is taken out of the building's data before it
  // goes out of scope.
  house.Data().RemoveDurationParameter(haste);
}

TEST_F(BuildingViewTest, AWaitingSignFollowsWhatATapWouldPay) {
  Building& house = Light("A1");
  Run(Cycle(house) * 1.5);
  const engine::Text& sign = *house.Owner().Find("Cash/Sum/Amount")->Get<engine::Text>();
  // Fails loudly: an unknown id throws out_of_range, and a booster of another class makes the
  // reference cast throw bad_cast.
  const auto booster = [](std::string_view id) -> Booster& {
    for (AbstractBooster* one : BoosterManager::Instance().BoosterGroup().boosters) {
      if (one->id == id) return dynamic_cast<Booster&>(*one);
    }
    throw std::out_of_range(std::string(id));
  };
  // The changes build on each other and run in this order. The last one only has an effect because
  // the power-up before it is still active.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"levels", [&] { house.DataWrapper().Upgrade(24, true); }},
      {"a gold booster", [&] { house.DataWrapper().FreeBooster(booster("c1-a1-x3")); }},
      {"a speed booster", [&] { house.DataWrapper().FreeBooster(booster("c1-a-speed")); }},
      {"a power-up", [] { PowerUpManager::Instance().VideoGold().Activate(); }},
      {"its end", [] { PowerUpManager::Instance().VideoGold().Deactivate(); }},
  };
  // Each change must alter the text as well as match the new value. Without the first check a
  // change that does nothing would pass, since an old sign would still agree with an old sum.
  for (const auto& [change, make] : changes) {
    const std::string before = sign.GetText();
    make();
    Step();
    EXPECT_NE(sign.GetText(), before) << change;
    EXPECT_EQ(sign.GetText(), engine::Format("${0:0.#}", house.DataWrapper().EffectiveCollectValue()))
        << change;
  }
}

// After 0.6 seconds the bonus is in the balance while the icons are still in the air. Away lands
// them in the counter, and the three seconds after it show that they are not credited a second
// time.
TEST_F(BuildingViewTest, RewardsInFlightAreCreditedOnceAndCountedWhenTheGameIsPaused) {
  const SecuredDouble before = Settings::Diamond();
  const engine::Text& counter = *Named("Header/Profile/Diamonds/Label").Get<engine::Text>();
  const std::string shown = counter.GetText();
  const SecuredDouble bonus = Light("A1").Data().DiamondBonus();
  Run(0.6);
  EXPECT_EQ(Settings::Diamond(), before + bonus);
  EXPECT_EQ(Settings::ShownDiamond(), before);
  EXPECT_EQ(counter.GetText(), shown);
  Away(1);
  EXPECT_EQ(Settings::Diamond(), before + bonus);
  EXPECT_EQ(Settings::ShownDiamond(), before + bonus);
  EXPECT_NE(counter.GetText(), shown);
  Run(3);
  EXPECT_EQ(Settings::Diamond(), before + bonus);
  EXPECT_EQ(Logged("Shutdown Collector"), 1);
}

// The second reward starts 0.3 seconds after the first, so 1.4 seconds later only the first has
// been counted. Everything is then spent while the second is in flight: its landing must not lift
// the counter above the empty balance. Nor may it leave a remainder behind: with a second reward
// of 5, adding 6 shows 6.
TEST_F(BuildingViewTest, TheCounterClimbsAsEachRewardLandsAndNeverShowsMoreThanTheBalance) {
  const SecuredDouble before = Settings::Diamond();
  const SecuredDouble first = Light("A1").Data().DiamondBonus();
  Run(0.3);
  const SecuredDouble second = Light("A2").Data().DiamondBonus();
  EXPECT_EQ(Settings::ShownDiamond(), before);
  Run(1.4);
  EXPECT_EQ(Settings::ShownDiamond(), before + first);
  Settings::SpendDiamond(Settings::Diamond());
  EXPECT_EQ(Settings::ShownDiamond(), 0);
  Run(1.5);
  EXPECT_EQ(Settings::ShownDiamond(), 0);
  Settings::AddDiamond(second + 1);
  EXPECT_EQ(Settings::ShownDiamond(), second + 1);
}

TEST_F(BuildingViewTest, TheFirstTicketShowsItsCounterAndFliesIntoIt) {
  ASSERT_GT(BuildingNamed("A6").Data().TicketBonus(), 0);
  ASSERT_FALSE(Settings::ShowTicket());
  const HeaderUI& header = The<HeaderUI>();
  Light("A6");
  Step();
  EXPECT_TRUE(header.ticketIcon->Owner().IsActive());

  // Each icon as it was last seen, a frame before it landed.
  std::map<const engine::SceneObject*, std::pair<const engine::Sprite*, engine::Vec2>> lastSeen;
  // The pointers serve only as keys and are not followed later, because an icon may be gone by
  // then. That is why its sprite and position are copied out in every frame, before the step.
  for (int frame = 0; frame < 120; ++frame) {
    for (const auto& icon : The<UIParticle>().Owner().Children()) {
      lastSeen[icon.get()] = {icon->Get<engine::Image>()->GetSprite(), engine::Vec2(icon->Position())};
    }
    Step();
  }
  for (const engine::Image* counter : {header.ticketIcon.Get(), &header.DiamondIcon()}) {
    const engine::Vec2 home(counter->Owner().Position());
    int landed = 0;
    // The sprite tells which counter an icon belongs to. The minimum of three keeps the test from
    // passing when no icon flew at all.
    for (const auto& [icon, seen] : lastSeen) {
      if (seen.first != counter->GetSprite()) continue;
      EXPECT_LT(glm::distance(seen.second, home), 20) << counter->Owner().Name();
      ++landed;
    }
    EXPECT_GE(landed, 3) << counter->Owner().Name();
  }
}

TEST_F(BuildingViewTest, OnlyTheFirstLightingEverPaysDiamonds) {
  Light("A1");
  Run(3);
  const SecuredDouble paid = Settings::Diamond();
  TheCity().Prestige();
  Reload();
  Light("A1");
  Run(3);
  EXPECT_EQ(Settings::Diamond(), paid);
}

// The reference to the data is used again after Reload, so it has to outlive the scene object that
// BuildingNamed found.
TEST_F(BuildingViewTest, ABuildingThatWasLeftFullButDarkLightsWhenTheCityIsShown) {
  BuildingData& data = BuildingNamed("A1").Data();
  BuildingNamed("A1").DataWrapper().UnlockImmediately();
  Feed(data, data.RequiredBulbs());
  Reload();
  EXPECT_TRUE(data.Lit());
}

TEST_F(BuildingViewTest, AnEvolvedBuildingEndsWithOneModelStandingOnTheGround) {
  Building& house = Light("A1");
  const auto upgrade = house.DataWrapper().Upgrade(30, true);
  EXPECT_TRUE(upgrade.upgraded && upgrade.evolved);
  // The stages follow each other after only 0.2 seconds, so a new change can begin before the last
  // has settled. Whatever the overlap, stage 1 was asked for last and must be the only one left.
  for (const int stage : {1, 2, 1}) {
    house.ChangeEvolvedVisual(stage, true);
    Run(0.2);
  }
  house.DataWrapper().PlayEvolvedEffect(true);
  Run(1.5);
  for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(house.EvolvedVisual(stage).IsActive(), stage == 1);
  EXPECT_NEAR(house.EvolvedVisual(1).Position().y, 0, 1e-5);
}

// Darkness refuses the first upgrade despite the 1000 gold. The price is read before the second,
// since that upgrade can change it, and the rounded price is what leaves the balance.
TEST_F(BuildingViewTest, APaidUpgradeNeedsLightAndTheWholePrice) {
  Building& house = BuildingNamed("A1");
  house.DataWrapper().UnlockImmediately();
  Cities::Current().SetGold(1000);
  EXPECT_FALSE(house.DataWrapper().Upgrade(1, false).upgraded);
  Light("A1");
  const SecuredDouble price = house.Data().Price();
  EXPECT_TRUE(house.DataWrapper().Upgrade(1, false).upgraded);
  EXPECT_EQ(Gold(), 1000 - price.Round());
  Cities::Current().SetGold(0);
  EXPECT_FALSE(house.DataWrapper().Upgrade(1, false).upgraded);
}

// With twice the price in hand the second Unlock could be afforded, so its refusal, and one full
// price left over, show that the block is not sold twice.
TEST_F(BuildingViewTest, ABlockIsPaidForOnceAndOpensItsFirstBuilding) {
  Block& block = BuildingNamed("B1").Block();
  Cities::Current().SetGold(block.Data().RequiredGold() - 1);
  EXPECT_FALSE(block.Unlock());
  Cities::Current().SetGold(block.Data().RequiredGold() * 2);
  EXPECT_TRUE(block.Unlock());
  EXPECT_FALSE(block.Unlock());
  EXPECT_EQ(Gold(), block.Data().RequiredGold());
  EXPECT_TRUE(BuildingNamed("B1").Data().Unlocked());
  EXPECT_EQ(TheCity().LatestBlock(), &block);
}

// The first listener exists before A1 is lit and is told of it; the second is spawned afterwards
// and must find the building lit already.
TEST_F(BuildingViewTest, AListenerFiresOnceWhetherItsBuildingIsLitBeforeOrAfter) {
  const std::string listener = R"(
    BuildingListener: {building: [City 1, Block 1, Building 1], onFullyLit: Flag.SetActive(true)}
    children: [{name: Flag, active: false}])";
  engine::SceneObject& early = *Spawn(listener).Find("Flag");
  EXPECT_FALSE(early.IsActive());
  Light("A1");
  EXPECT_TRUE(early.IsActive());
  EXPECT_TRUE(Spawn(listener).Find("Flag")->IsActive());
}

// A2 is previewed first so that the single child proves the second portrait replaced it.
TEST_F(BuildingViewTest, APortraitHoldsOneLitCopyThatOnlyItsOwnCameraSees) {
  BuildingNamed("A2").Preview();
  Light("A1").Preview();
  const engine::SceneObject& sitter = Named("Preview/Sitter");
  ASSERT_EQ(sitter.Children().size(), 1u);
  const engine::SceneObject& copy = *sitter.Children().front();
  const engine::Camera& camera = *Named("PortraitCamera").Get<engine::Camera>();
  EXPECT_TRUE(camera.Shows(copy) && !engine::Camera::Main()->Shows(copy));
  // Clip space runs from -1 to 1, so a corner beyond that would be cut off. There is no division
  // by w, which is right as long as the projection leaves w at 1.
  for (const engine::Vec3 corner : copy.GetInChildren<engine::BoxCollider>()->WorldBounds().Corners()) {
    const engine::Vec2 seen = camera.WorldToClip() * engine::Vec4(corner, 1);
    EXPECT_LT(std::max(std::abs(seen.x), std::abs(seen.y)), 1);
  }
}

}  // namespace
