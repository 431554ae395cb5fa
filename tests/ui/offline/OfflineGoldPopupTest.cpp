/*
 * Drives the offline gold offer through its ways of paying: plain, doubled for diamonds, and
 * doubled for a video. Each test starts from zero gold and an offer of 1000, makes a choice and
 * then compares the real balance with the one shown on the counter. The late-reward tests close
 * the ad first and raise the reward event by hand afterwards.
 */
#include "ui/offline/OfflineGoldPopup.h"

#include "core/profile/Settings.h"
#include "monetisation/ads/IMediation.h"
#include "monetisation/ads/Mediation.h"
#include "support/GameTest.h"
#include "ui/offline/GoldDoubledPopup.h"
#include "ui/popups/GamePopupController.h"

namespace {

class OfflineGoldPopupTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Run(2);
    Cities::Current().SetGold(0);
    GamePopupController::Instance()->ShowOfflinePopup({600, 600, 1000});
    Run(1);
  }

  OfflineGoldPopup& Offer() { return The<OfflineGoldPopup>(); }
  bool Doubled() { return The<GoldDoubledPopup>().Owner().IsActive(); }
  double GoldOnceLanded() {
    Run(4);
    return Cities::Current().Gold();
  }
  // Closes the ad before any reward has come, which leaves the offer open for another choice.
  void AbandonTheVideo() {
    Offer().OnVideoCollect();
    Run(1);
    Tap("CloseAd");
    Run(1);
  }
  void SendLateReward() {
    Mediation::Client()->OnRewardedAdReceivedRewardEvent.Raise("", {});
    Run(1);
  }
};

TEST_F(OfflineGoldPopupTest, TakesInALaterAbsenceAndPaysOnlyTheFirstChoice) {
  Pellum::Settings::SetDiamond(5);
  // The gold adds up, 1000 + 500 = 1500, but the times do not: the offline time becomes 7200, not
  // 7800, and the real one stays at 600.
  Offer().AddBonus({7200, 9000, 500});
  EXPECT_EQ(Offer().OfflineTime(), 7200);
  EXPECT_EQ(Offer().RealOfflineTime(), 600);

  Offer().Close();
  // The first Close settles the offer, so this one and the gem choice below must change neither
  // the gold nor the five diamonds.
  Offer().Close();
  Offer().CollectByGem();
  EXPECT_EQ(GoldOnceLanded(), 1500);
  EXPECT_EQ(Pellum::Settings::Diamond(), 5);
}

TEST_F(OfflineGoldPopupTest, GoldWonWithAVideoIsCreditedAtOnceAndShownWhenItIsCollected) {
  Offer().OnVideoCollect();
  Run(8);
  ASSERT_TRUE(Doubled());
  EXPECT_EQ(Cities::Current().Gold(), 2000);
  // The balance already holds the doubled 2000, while the counter waits for the player to collect.
  EXPECT_EQ(Cities::Current().ShownGold(), 0);

  The<GoldDoubledPopup>().Collect();
  Run(0.2);
  EXPECT_EQ(Cities::Current().ShownGold(), 0);
  EXPECT_EQ(GoldOnceLanded(), 2000);
  EXPECT_EQ(Cities::Current().ShownGold(), 2000);
}

TEST_F(OfflineGoldPopupTest, GoldWonWithAVideoIsCreditedOnceWhenPlayEndsFirst) {
  Offer().OnVideoCollect();
  Run(8);
  ASSERT_TRUE(Doubled());
  Away(1);
  EXPECT_EQ(Cities::Current().Gold(), 2000);
  EXPECT_EQ(Cities::Current().ShownGold(), 2000);

  Away(1);
  The<GoldDoubledPopup>().Collect();
  EXPECT_EQ(GoldOnceLanded(), 2000);
  EXPECT_EQ(Cities::Current().ShownGold(), 2000);
}

TEST_F(OfflineGoldPopupTest, ARewardAfterThePlainAmountPaysOnlyTheRest) {
  AbandonTheVideo();
  Offer().Close();
  // Close has paid 1000 of the doubled 2000, so the late reward owes only the other 1000.
  SendLateReward();
  EXPECT_EQ(Logged("RV rewarded after all (the reward came after the video had closed): paying 1k more gold"),
            1);
  ASSERT_TRUE(Doubled());
  The<GoldDoubledPopup>().Collect();
  EXPECT_EQ(GoldOnceLanded(), 2000);
}

TEST_F(OfflineGoldPopupTest, ARewardAfterTheDiamondsPaysNothingMore) {
  Pellum::Settings::SetDiamond(5);
  AbandonTheVideo();
  Offer().CollectByGem();
  SendLateReward();
  EXPECT_EQ(Logged("RV rewarded after all (the reward came after the video had closed): the doubled gold was "
                   "paid already"),
            1);
  EXPECT_FALSE(Doubled());
  EXPECT_EQ(GoldOnceLanded(), 2000);
  EXPECT_EQ(Pellum::Settings::Diamond(), 0);
}

}  // namespace
