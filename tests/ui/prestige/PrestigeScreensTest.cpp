/*
 * Covers the way to a prestige: the button that suggests it, the popup tab it opens and the cell
 * counter afterwards. The set-up gives the city large total earnings, so that the number of lit
 * buildings decides whether the first suggestion comes. The last test goes through the event that
 * lets a listener redirect the popup to another page.
 */
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/boosters/BoosterPopup.h"
#include "ui/popups/GamePopupController.h"
#include "ui/prestige/PrestigeButton.h"
#include "ui/prestige/PrestigePanel.h"
#include "ui/prestige/PrestigePopup.h"

namespace {

class PrestigeScreensTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Cities::Current().DataStorage().SetTotalEarning(1e12);
  }

  // Waits just past the button's interval, then adds one gold so that the balance changes, and
  // gives the button half a second to appear.
  bool Suggests() {
    Run(PrestigeButton::Frequency + 0.1);
    Cities::Current().AddGold(1);
    Run(0.5);
    return Named("Occasions/Prestige/Button").IsActive();
  }
};

TEST_F(PrestigeScreensTest, SuggestsEachSurplusOnceFromTheFirstBlockOn) {
  EXPECT_FALSE(Suggests());
  for (int i = 1; i <= 10; ++i) Light("A" + std::to_string(i));
  ASSERT_TRUE(Suggests());
  The<PrestigeButton>().ShowPrestige();
  EXPECT_EQ(The<BoosterPopup>().CurrentTab(), BoosterPopup::PrestigeTab);

  // The surplus is unchanged since the last suggestion, so the button stays away until the
  // earnings grow to 1e18.
  EXPECT_FALSE(Suggests());
  Cities::Current().DataStorage().SetTotalEarning(1e18);
  EXPECT_TRUE(Suggests());
}

TEST_F(PrestigeScreensTest, TheCellsCountUpAfterAPrestigeForDiamonds) {
  Pellum::Settings::SetDiamond(75);
  GamePopupController::Instance()->Show<BoosterPopup>(true, BoosterPopup::PrestigeTab);
  Run(1);
  The<PrestigePanel>().Prestige();
  Run(1);
  The<PrestigePopup>().PrestigePlusPlus();
  const auto shown = [this] { return std::stod(Named("Cells/Label").Get<engine::Text>()->GetText()); };
  const double cells = Cities::Current().Cell();
  Run(0.5);
  // The label is about halfway after half a second and exact after 1.1, so the count takes roughly
  // one second.
  EXPECT_NEAR(shown(), cells / 2, cells / 10);
  Run(0.6);
  EXPECT_EQ(shown(), cells);
}

TEST_F(PrestigeScreensTest, AListenerChoosesTheBoosterPopupsPageOverItsData) {
  EventDispatcher::Instance().AddListener(Pellum::EventType::OpenBoosterPopup, &TheCity(),
                                          [] { TabPopup::OverrideCurrentTab = BoosterPopup::PrestigeTab; });
  GamePopupController::Instance()->Show<BoosterPopup>(true, 0);
  EXPECT_TRUE(The<PrestigePanel>().Owner().IsActive());
  // The override serves one opening: the popup clears it, and the next one is free to use its own
  // data.
  EXPECT_FALSE(TabPopup::OverrideCurrentTab);
}

}  // namespace
