/*
 * Follows the boosts a player can get for a video, from the timed offers to the badge and the
 * running boost. The power and speed offers need the second house lit, a dark building and an
 * unlocked interface, and then appear one at a time. Tests move time on with Run and read the
 * panels between steps, so the order of unlocking, locking and waiting is part of what they check.
 */
#include "core/profile/Settings.h"
#include "economy/power_ups/PowerUpManager.h"
#include "monetisation/store/Store.h"
#include "support/GameTest.h"
#include "ui/power_ups/VideoGoldPanel.h"
#include "ui/power_ups/VideoPowerupPanel.h"
#include "ui/power_ups/x2PowerSpeedPanel.h"

namespace {

class PowerUpPanelsTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Light("A2");  // The boosts for a video come with the second house.
    Run(2);
  }

  int OffersUp() const {
    const auto& panel = The<x2PowerSpeedPanel>();
    return int{panel.VideoX2Power()->Showing()} + int{panel.VideoX2Speed()->Showing()};
  }
  static PowerUpManager& Boosts() { return PowerUpManager::Instance(); }
};

TEST_F(PowerUpPanelsTest, ABadgeFollowsAPowerUpThatChangesWhileItPops) {
  PowerUp& speed = Boosts().VideoSpeed();
  speed.Activate();
  Run(0.2);
  // The change comes 0.2 seconds into the pop. The badge is still up at 0.7 seconds and must be
  // gone by 1.2.
  speed.Deactivate();
  Run(0.5);
  EXPECT_TRUE(Named("SpeedBadge").IsActive());
  Run(0.5);
  EXPECT_FALSE(Named("SpeedBadge").IsActive());
}

TEST_F(PowerUpPanelsTest, OffersWaitForADarkBuildingAndAFreePlayerThenTakeTurns) {
  Light("A1");
  Run(61);
  EXPECT_EQ(OffersUp(), 0);
  Pellum::Settings::SetLockUI(true);
  // Supplies the dark building while the interface is still locked, so the lock alone now holds
  // the offers back.
  BuildingNamed("A10").DataWrapper().UnlockImmediately();
  Run(1);
  EXPECT_EQ(OffersUp(), 0);

  Pellum::Settings::SetLockUI(false);
  Run(15);
  ASSERT_EQ(OffersUp(), 1);
  // Either offer may come first, so the test notes which one did and asks only that the other has
  // replaced it two seconds later.
  const bool powerWasFirst = Named("PowerOffer").IsActive();
  Run(2);
  ASSERT_EQ(OffersUp(), 1);
  EXPECT_NE(Named("PowerOffer").IsActive(), powerWasFirst);
  Run(16);
  EXPECT_EQ(OffersUp(), 0);
}

TEST_F(PowerUpPanelsTest, TheWaitsGoOnWhileTheInterfaceIsLockedAndWhatCameDueShowsWhenItLifts) {
  BuildingNamed("A10").DataWrapper().UnlockImmediately();
  Pellum::Settings::SetLockUI(true);
  Run(70);
  EXPECT_EQ(OffersUp(), 0);

  Pellum::Settings::SetLockUI(false);
  // One second is enough here because the waits ran out during the 70 locked seconds.
  Run(1);
  ASSERT_EQ(OffersUp(), 1);
  bool powerCame = false, speedCame = false;
  // Looks once a second, since the offers take turns and a single look would catch only one of
  // them.
  for (int second = 0; second < 32; ++second) {
    powerCame = powerCame || Named("PowerOffer").IsActive();
    speedCame = speedCame || Named("SpeedOffer").IsActive();
    Run(1);
  }
  EXPECT_TRUE(powerCame && speedCame);
}

// A new player, whose second house is still dark: the offers' gate has yet to open.
class PowerUpPanelsBeforeTheirGateTest : public PowerUpPanelsTest {
protected:
  // Leaves out the base set-up on purpose, as that would light A2 and open the gate.
  void SetUp() override { Boot(); }
};

TEST_F(PowerUpPanelsBeforeTheirGateTest, TheWaitsBeginWhenTheGateOpens) {
  int secondsShownBehindTheGate = 0;
  for (int second = 0; second < 70; ++second) {
    Run(1);
    // Summing over the seconds also catches an offer that came and went before the loop ended.
    secondsShownBehindTheGate += OffersUp();
  }
  EXPECT_EQ(secondsShownBehindTheGate, 0);

  BuildingNamed("A2").DataWrapper().UnlockImmediately();
  Run(1);
  // Had the 70 seconds behind the gate counted, an offer would be due by now.
  EXPECT_EQ(OffersUp(), 0);
  Run(60);
  EXPECT_EQ(OffersUp(), 1);
}

TEST_F(PowerUpPanelsTest, TheMoneyBoostOffersEachExtensionOnceARun) {
  const auto& panel = The<VideoGoldPanel>();
  for (const double minutes : {10, 10, 15, 20, 30}) {
    EXPECT_EQ(panel.EffectiveDurationMinutes(), minutes);
    Tap("BoostMoney");
    Run(8);
  }
  EXPECT_FALSE(panel.ShouldPromote());
  // The five taps add up to 10 + 10 + 15 + 20 + 30 = 85 minutes.
  EXPECT_NEAR(Boosts().VideoGold().Remaining(), 85 * 60, 20);

  Boosts().VideoGold().Deactivate();
  EXPECT_TRUE(panel.ShouldPromote());
  EXPECT_EQ(Boosts().VideoGold().MoneyBoostExtendIndex(), 0);
}

TEST_F(PowerUpPanelsTest, RemovingAdsEndsTheMoneyBoostAndMakesTheOffersFree) {
  BuildingNamed("A10").DataWrapper().UnlockImmediately();
  Boosts().VideoGold().Activate();
  Store::Instance().Purchase("true_no_ads");
  The<x2PowerSpeedPanel>().ShowX2Power();
  Run(1);
  EXPECT_FALSE(Boosts().VideoGold().Activated());
  EXPECT_FALSE(Named("BoostMoney").IsActive());

  Tap("PowerOffer");
  // No time runs between the tap and this check, so the boost starts without a video.
  EXPECT_TRUE(Boosts().VideoPower().Activated());
}

}  // namespace
