#include "core/profile/Settings.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/hud/BulbBuyButton.h"
#include "ui/hud/HeaderUI.h"
#include "ui/popups/GamePopupController.h"
#include "ui/rewards/RewardPopup.h"
#include "ui/rewards/TopUIEffect.h"

namespace {

class HudTest : public GameTest {
protected:
  void SetUp() override { Boot(); }

  static CityData& Town() { return Cities::Current(); }
  static int BulbsBought() { return Town().upgradableManager->BulbCostUpgrader().CurrentLevel() - 1; }
};

TEST_F(HudTest, ABulbIsSoldOnlyOnceItHasBeenMadeAndCanBePaidFor) {
  auto& button = The<BulbBuyButton>();
  Town().Parameters().BulbFrequency->SetValue(10);
  Town().SetGold(100);
  Run(5);
  EXPECT_NEAR(button.Progress(), 0.645f, 0.01f);
  Tap("BuyBulb");
  EXPECT_EQ(BulbsBought(), 0);

  Town().SetGold(0);
  Run(5);
  Tap("BuyBulb");
  EXPECT_EQ(BulbsBought(), 0);

  Town().SetGold(100);
  const SecuredDouble price = button.Upgradable()->Price();
  button.OnClicked();
  button.OnClicked();
  EXPECT_EQ(BulbsBought(), 1);
  EXPECT_EQ(Town().Gold(), 100 - price.Round());
}

TEST_F(HudTest, TheAutomaticBuyerStopsAtTheCapacity) {
  Light("A1");
  Town().Parameters().BulbCapacity->SetValue(7.9);
  Town().Parameters().BulbFrequency->SetValue(0.1);
  Town().SetGold(1e6);
  Town().upgradableManager->BulbAutobuyUpgrader().Upgrade();
  Run(1.5);

  EXPECT_EQ(Named("Footer/Capacity/Label").Get<engine::Text>()->GetText(), "7/7");
  EXPECT_FALSE(The<BulbBuyButton>().Enabled());
}

TEST_F(HudTest, DiamondsAimAtTheCounterThatIsShown) {
  auto& header = The<HeaderUI>();
  const engine::Image* first = &header.DiamondIcon();
  Pellum::Settings::AddTicket(1);

  EXPECT_FALSE(first->Owner().IsActive());
  EXPECT_TRUE(header.DiamondIcon().Owner().IsActive());
}

TEST_F(HudTest, ABurstFadesAndLeavesNothingBehind) {
  const auto& icons = Named("Bursts/Anchor").Children();
  TopUIEffect::Instance()->SpawnTicketEffect({270, 480, 0});
  Run(0.4);
  ASSERT_GE(icons.size(), 6U);
  EXPECT_NEAR(icons.front()->Get<engine::Image>()->Alpha(), 0.75f, 0.03f);
  EXPECT_GT(icons.front()->Position().y, 480);

  Run(0.5);
  EXPECT_TRUE(icons.empty());
}

TEST_F(HudTest, TwoPrizesEachKeepTheirOwnText) {
  const auto shownAmount = [] {
    const Popup& popup = *GamePopupController::Instance()->Container().Current();
    return popup.Owner().Find("Amount")->Get<engine::Text>()->GetText();
  };
  RewardPopup::Show(nullptr, "+1");
  RewardPopup::Show(nullptr, "+2");
  Run(1);
  EXPECT_EQ(shownAmount(), "+2");

  Back();
  Run(1);
  EXPECT_EQ(shownAmount(), "+1");
}

}  // namespace
