/*
 * Checks how split tests are restored, moved through their states and reported. Store writes a
 * test's variant and state to the preferences the way the controller keeps them, and has to run
 * before Start, which reads them. The results are then seen in product ids, states and log lines.
 */
#include "analytics/splittests/SplittestController.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

class SplittestTest : public EngineTest {
protected:
  void Store(const std::string& test, const std::string& variant,
             Splittest::State state = Splittest::State::Running) {
    platform.preferences->SetString("__ab_" + test + "__", variant);
    platform.preferences->SetInt("__ab_" + test + "_state__", static_cast<int>(state));
  }

  SplittestController& controller = SplittestController::Instance();
};

TEST_F(SplittestTest, AFreshInstallJoinsNoTest) {
  controller.Start();
  EXPECT_TRUE(controller.GetAllTest().empty());
  EXPECT_EQ(controller.StarterPackProductID(), "starter_pack_3");
  EXPECT_EQ(controller.TrueNoAdsRegularProductID(), "true_no_ads_2_regular");
}

TEST_F(SplittestTest, AStoredPriceTestBringsItsGroupAndEndsWithAStarterPack) {
  Store("starterpackprice", "B");
  controller.Start();
  EXPECT_EQ(Logged("Splittest enrolled"), 4);
  EXPECT_EQ(controller.StarterPackRegularProductID(), "starter_pack_2_regular");

  // A repeated status is recorded once. The purchase completes the test, so last_chance comes too
  // late: it is logged as an invalid state and is missing from the stored status.
  controller.ChangeStatus<StarterPackPriceTest>("shown");
  controller.ChangeStatus<StarterPackPriceTest>("shown");
  controller.OnPurchased("starter_pack_2");
  controller.ChangeStatus<StarterPackPriceTest>("last_chance");
  EXPECT_EQ(platform.preferences->GetString("__ab_starterpackprice_status__"), "|shown|purchased");
  EXPECT_EQ(Logged("Splittest completed"), 3);
  EXPECT_EQ(Logged("in invalid state Complete"), 1);
}

TEST_F(SplittestTest, ATestWhosePreConditionFailsEndsUnreported) {
  // Only a finished price test is stored. The X3 test is then rejected during Start and leaves no
  // enrolment line.
  Store("starterpackprice", "A", Splittest::State::Complete);
  controller.Start();
  EXPECT_EQ(controller.GetTest<StarterPackShowX3ValueTest>()->CurrentState(), Splittest::State::Rejected);
  EXPECT_EQ(Logged("enrolled: StarterPackShowX3Value"), 0);
}

TEST_F(SplittestTest, TheLevelUpTestReportsEveryPurchaseWithItsTier) {
  Store("levelup", "A");
  controller.Start();
  EXPECT_FALSE(controller.HasLevelUpOffer());
  // The repeated id is reported both times, as tier B1. The regular id is reported as well, but
  // with B-1 for its tier.
  for (const char* id : {"levelup_tier_2", "levelup_tier_2", "levelup_tier_2_regular"})
    controller.OnPurchased(id);
  EXPECT_EQ(Logged("SendEvent(SplitTest, TestName=LevelUp, Group=A, Conversion=purchased, Payer=0, tier=B1)"),
            2);
  EXPECT_EQ(Logged("tier=B-1"), 1);
}

TEST_F(SplittestTest, ThreeInFiveGetNoInterstitials) {
  const auto hits = InterstitialIntervalTest().TestRollAll(10000);
  // Three fifths of 10000 rolls are 6000 and one fifth is 2000. The random spread is about 49 and
  // 40 rolls, so a margin of 200 is at least four times that and fails very rarely by chance.
  EXPECT_NEAR(hits.at("no_inters"), 6000, 200);
  EXPECT_NEAR(hits.at("A"), 2000, 200);
}

}  // namespace
