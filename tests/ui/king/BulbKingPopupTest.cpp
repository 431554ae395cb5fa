/*
 * Opens the king's popup as a player would, by tapping his button, and checks the power text and
 * the ways in which the visit can end. The tests share one king, held by the KingController, and
 * may change or remove him while the popup is open.
 */
#include "ui/king/BulbKingPopup.h"

#include "city/king/BulbKingController.h"
#include "city/king/GiantBulb.h"
#include "core/profile/Settings.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "support/GameTest.h"

namespace {

class BulbKingPopupTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    BuildingNamed("A10").DataWrapper().UnlockImmediately();
    TheCity().KingController().ForceSpawnKing();
    Run(4);
    Tap("KingButton");
    Run(1);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a closed
    // popup.
    ASSERT_TRUE(The<BulbKingPopup>().Owner().IsActive());
  }
};

TEST_F(BulbKingPopupTest, WritesTheKingsPowerInWattsToOneDecimal) {
  const std::pair<double, const char*> cases[] = {
      {62, "Power: 62w"}, {1400, "Power: 1400w"}, {1400.25, "Power: 1400.3w"}, {2.5e6, "Power: 2500000w"}};
  for (const auto& [power, shown] : cases) {
    TheCity().KingController().KingBulb()->data.powerMultiplier = power;
    The<BulbKingPopup>().Show({}, false);
    EXPECT_EQ(Named("BulbKingPopup/Panel/Power").Get<engine::Text>()->GetText(), shown) << power;
  }
}

TEST_F(BulbKingPopupTest, ChargesNothingOnceTheKingHasGone) {
  Pellum::Settings::SetDiamond(5);
  TheCity().KingController().RemoveKingBulb();
  // The popup is still open although its king is gone, so the payment has to check for him again.
  Tap("BulbKingPopup/Panel/Choices/Pay");
  Run(1);

  EXPECT_EQ(Pellum::Settings::Diamond(), 5);
  EXPECT_FALSE(The<BulbKingPopup>().Owner().IsActive());
}

TEST_F(BulbKingPopupTest, TheBackKeySendsHimAway) {
  Back();
  Run(1);
  EXPECT_EQ(TheCity().KingController().KingBulb(), nullptr);
  EXPECT_FALSE(Named("KingButton").IsActive());
}

TEST_F(BulbKingPopupTest, PlaysNoVideoWhenThereIsNothingLeftToLight) {
  Light("A1");
  Light("A10");
  The<BulbKingPopup>().SummonBulbKing();
  EXPECT_FALSE(Mediation::IsAdShowing());
  EXPECT_EQ(TheCity().KingController().KingBulb(), nullptr);
}

}  // namespace
