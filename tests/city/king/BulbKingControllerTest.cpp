/*
 * Follows the king from his arrival on the monument's throne, through the jump down, to the
 * building he enters. The monument holds the link to him, while the factory counts and saves him
 * once he walks, so the tests check that both agree when he enters, is sent away or is reloaded.
 * Seated and walking kings come from two helpers that run just long enough for each stage.
 */
#include "city/king/BulbKingController.h"

#include "city/WalkersTest.h"
#include "city/camera/CameraController.h"
#include "city/king/GiantBulb.h"
#include "core/profile/Settings.h"
#include "economy/cities/GameConfig.h"
#include "engine/animation/Animator.h"
#include "monetisation/store/Store.h"
#include "ui/king/BulbKingPopup.h"

namespace {

using KingState = GiantBulb::KingState;

class BulbKingControllerTest : public WalkersTest {
protected:
  static BulbKingController& Monument() { return TheCity().KingController(); }
  static std::string MonumentState() { return Monument().Owner().GetInChildren<engine::Animator>()->State(); }

  GiantBulb& SeatedKing() {
    Monument().ForceSpawnKing();
    Run(1.5);
    return *engine::Handle(Monument().KingBulb());
  }

  // Builds on the seated king, as he jumps from the throne. Tests open a building first, so that
  // he has somewhere to go.
  GiantBulb& WalkingKing() {
    GiantBulb& king = SeatedKing();
    king.JumpDown();
    Run(1.1);
    return king;
  }
};

// The full wait passes while no building needs light, so opening A2 brings him almost at once.
// Removing him starts the wait anew, and he must not return before its minimum.
TEST_F(BulbKingControllerTest, TheKingComesAfterTheWaitButOnlyToACityThatNeedsLight) {
  Light("A1");
  Run(GameConfig::Instance().KingFrequencyMax() + 1);
  EXPECT_FALSE(Monument().KingBulb());

  Open("A2");
  Run(1.5);
  ASSERT_TRUE(Monument().KingBulb());
  EXPECT_EQ(Monument().KingBulb()->State(), KingState::OnThrone);
  EXPECT_EQ(Monument().KingBulb()->KingController(), &Monument());
  EXPECT_EQ(MonumentState(), "monument_switch");
  EXPECT_EQ(Factory().Count(), 0);

  Monument().RemoveKingBulb();
  Run(GameConfig::Instance().KingFrequencyMin() - 1);
  EXPECT_FALSE(Monument().KingBulb());
  EXPECT_EQ(MonumentState(), "monument_idle");
}

// The city's bulb power of 3 must not multiply his own: the building gets 50, not 150.
TEST_F(BulbKingControllerTest, ASummonedKingBringsExactlyHisOwnPowerToTheBuildingThatWastesLeast) {
  Cities::Current().Parameters().BulbPower->SetValue(3);
  Open("A1");
  Open("A7");
  BuildingData& closestFit = Open("A6");
  const GiantBulb& king = WalkingKing();
  EXPECT_EQ(king.State(), KingState::Walk);
  EXPECT_EQ(Factory().Count(), 1);

  ASSERT_TRUE(Eventually([] { return !Monument().KingBulb(); }));
  EXPECT_EQ(closestFit.Bulbs(), 50);
  EXPECT_EQ(Expected(closestFit), 50);
  EXPECT_EQ(Factory().Count(), 0);
}

TEST_F(BulbKingControllerTest, AKingWhomHisMonumentHasLostStillStopsWalkingWhenHeEnters) {
  BuildingData& target = Open("A6");
  WalkingKing();
  // Cuts the monument's link in mid-walk, so his entry must end the factory's count without its
  // help.
  Monument().SetKingBulb(nullptr);
  ASSERT_TRUE(Eventually([&] { return target.Bulbs() > 0; }));
  EXPECT_EQ(Factory().Count(), 0);
}

TEST_F(BulbKingControllerTest, HisPowerGrowsWithTheLargestNeed) {
  const double need = Open("B10").RequiredBulbs().ToDouble();
  ASSERT_GT(need, 1000);
  // The margin accepts between 12.59% and 15.41% of the need; for a need of 1000 that is 140, give
  // or take 14.1.
  EXPECT_NEAR(SeatedKing().EffectivePower().ToDouble(), need * 0.14, need * 0.0141);
}

TEST_F(BulbKingControllerTest, AKingWhoIsSentAwayInMidWalkLeavesHisBuildingOpenToBulbs) {
  BuildingData& target = Open("A1");
  WalkingKing();
  // While he walks the building is reserved for him. Locking the UI sends him away, and the power
  // he had promised must go with him.
  EXPECT_FALSE(target.CanEnter());
  Pellum::Settings::SetLockUI(true);
  Step();
  EXPECT_FALSE(Monument().KingBulb());
  EXPECT_EQ(Expected(target), 0);
}

TEST_F(BulbKingControllerTest, AKingWhoIsSentAwayBeforeHeLandsNeverDoes) {
  Open("A1");
  // Both moments lie before the landing. The two seconds afterwards give a landing that was still
  // pending the time to show itself.
  for (const double moment : {0.5, 1.1}) {
    Monument().ForceSpawnKing();
    Run(moment);
    Monument().RemoveKingBulb();
    Run(2);
    EXPECT_TRUE(Bulbs().empty());
  }
}

// He is saved by the factory as a walker, so Reload has to join him to the monument again as well
// as restore his speed and power.
TEST_F(BulbKingControllerTest, AWalkingKingIsSavedAndIsKingAgainAfterwards) {
  BuildingData& target = Open("A6");
  WalkingKing();
  Factory().Save();
  Reload();
  ASSERT_TRUE(Monument().KingBulb());
  EXPECT_EQ(Monument().KingBulb()->KingController(), &Monument());
  EXPECT_EQ(Monument().KingBulb()->EffectiveSpeed(), 2.25f);
  ASSERT_TRUE(Eventually([] { return !Monument().KingBulb(); }));
  EXPECT_EQ(target.Bulbs(), 50);
}

TEST_F(BulbKingControllerTest, PressingHimOffersTheSummonsOnlyOnceHeSits) {
  Open("A1");
  TheCity().CameraController().Focus(Monument().Owner());
  Monument().ForceSpawnKing();
  Run(1.2);
  Tap("BulbFactory/KingBulb");
  EXPECT_FALSE(world.Find<BulbKingPopup>());
  Run(0.5);
  Tap("BulbFactory/KingBulb");
  EXPECT_TRUE(world.Find<BulbKingPopup>());
}

// The pack of the other city must change nothing. With the right one the basic model gives way to
// the premium one, which has to take over the occupied state although he sat down before it
// appeared.
TEST_F(BulbKingControllerTest, OnlyThisCitysStarterPackGildsTheMonumentAndTheKingKeepsHisThrone) {
  Open("A1");
  SeatedKing();
  Store::Instance().Purchase("starter_pack_little_city2");
  Run(1.5);
  EXPECT_FALSE(Named("King/Premium").IsActive());

  Store::Instance().Purchase("starter_pack_little_city1");
  Run(1.5);
  EXPECT_TRUE(Named("King/Premium").IsActive());
  EXPECT_FALSE(Named("King/Basic").IsActive());
  EXPECT_EQ(MonumentState(), "monument_switch");
}

}  // namespace
