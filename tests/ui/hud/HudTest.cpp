/*
 * Plays with the booted game's main screen: buying bulbs by hand and automatically, the diamond
 * counter, reward bursts and popups, and the layout of the right column. Tests set the city's
 * parameters and gold directly, let game time run, and then read the widgets. Timing matters
 * throughout, because bulbs, effects and popups advance with Run and Step.
 */
#include "city/king/BulbKingController.h"
#include "core/profile/Settings.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/hud/BulbBuyButton.h"
#include "ui/hud/HeaderUI.h"
#include "ui/offers/VisitBlockButton.h"
#include "ui/popups/GamePopupController.h"
#include "ui/rewards/RewardPopup.h"
#include "ui/rewards/TopUIEffect.h"

namespace {

class HudTest : public GameTest {
protected:
  void SetUp() override { Boot(); }

  static CityData& Town() { return Cities::Current(); }
  // The upgrader starts at level 1 and gains a level with each bulb, so level 1 means none bought.
  static int BulbsBought() { return Town().upgradableManager->BulbCostUpgrader().CurrentLevel() - 1; }
};

TEST_F(HudTest, ABulbIsSoldOnlyOnceItHasBeenMadeAndCanBePaidFor) {
  auto& button = The<BulbBuyButton>();
  Town().Parameters().BulbFrequency->SetValue(10);
  Town().SetGold(100);
  Run(5);
  // Halfway through the ten seconds the bar stands at 0.645 rather than 0.5, so it does not fill
  // evenly.
  EXPECT_NEAR(button.Progress(), 0.645f, 0.01f);
  Tap("BuyBulb");
  EXPECT_EQ(BulbsBought(), 0);

  Town().SetGold(0);
  Run(5);
  // By now the bulb is made, and it is the lack of gold that prevents the sale.
  Tap("BuyBulb");
  EXPECT_EQ(BulbsBought(), 0);

  Town().SetGold(100);
  // Read before the clicks, as the purchase may change the price.
  const SecuredDouble price = button.Upgradable()->Price();
  button.OnClicked();
  // No time passes between the clicks, so the second finds no finished bulb and must not charge
  // again.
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
  // Long enough for about 15 bulbs at 0.1 seconds each, well beyond the capacity, of which 7.9
  // counts as 7.
  Run(1.5);

  EXPECT_EQ(Named("Footer/Capacity/Label").Get<engine::Text>()->GetText(), "7/7");
  EXPECT_FALSE(The<BulbBuyButton>().Enabled());
}

TEST_F(HudTest, DiamondsAimAtTheCounterThatIsShown) {
  auto& header = The<HeaderUI>();
  // Points to the icon in use before the ticket arrives; afterwards DiamondIcon has to return a
  // different one.
  const engine::Image* first = &header.DiamondIcon();
  Pellum::Settings::AddTicket(1);

  EXPECT_FALSE(first->Owner().IsActive());
  EXPECT_TRUE(header.DiamondIcon().Owner().IsActive());
}

TEST_F(HudTest, ABurstFadesAndLeavesNothingBehind) {
  // A reference to the live list, so it shows the icons appearing and later being removed.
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
    // Looks up the current popup on each call, because Back brings the earlier one to the front
    // again.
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

TEST_F(HudTest, TheRightColumnHoldsEverythingAtOnceWithinItsFrameAboveTheFootersColumn) {
  Light("A1");
  Light("A2");
  BuildingNamed("A10").DataWrapper().UnlockImmediately();
  TheCity().KingController().ForceSpawnKing();
  const PowerUpManager& powerUps = PowerUpManager::Instance();
  for (PowerUp* powerUp : std::initializer_list<PowerUp*>{&powerUps.VideoPower(), &powerUps.VideoSpeed(),
                                                          &powerUps.CostReducer(), &powerUps.CandyRush()}) {
    powerUp->Activate();
  }
  The<VisitBlockButton>().Show(*TheCity().Blocks().at(1));
  Run(4);
  Named("PackButton").SetActive(true);  // As while a sale is on.
  // Gives the column a frame to make room for the button that was just switched on.
  Step();

  const auto rect = [this](std::string_view path) { return Named(path).Get<engine::Frame>()->ScreenRect(); };
  const engine::Rect column = rect("RightPanel");
  for (const char* item : {"PackButton", "KingButton", "PowerBadge", "SpeedBadge", "CandyRushBadge",
                           "DiscountBadge", "VisitHolder"}) {
    ASSERT_TRUE(Named(item).IsActive()) << item;
  }
  EXPECT_GE(rect("VisitHolder").min.y, column.min.y);
  EXPECT_GE(rect("Visit").min.x, column.min.x);
  // Screen y grows upwards, so the column's lower edge has to lie above the upper edge of the
  // footer's column.
  EXPECT_GT(column.min.y, rect("Footer/Occasions").max.y);
}

}  // namespace
