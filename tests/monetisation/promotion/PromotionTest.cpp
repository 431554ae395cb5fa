/*
 * Moves the calendar between visits to see when a cross-promotion banner appears, what its buttons
 * open and how the badge flag changes. The controller's flag and the record of promoted games
 * carry over from one visit to the next, so the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "monetisation/promotion/CPController.h"
#include "monetisation/promotion/CPPopup.h"
#include "platform/Desktop.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"

namespace {

using testing::ElementsAre;

class PromotionTest : public GameTest {
protected:
  PromotionTest() {
    // The two-game settings must be in place before Boot, so that the game starts with them.
    engine::Assets::AddText("design/CPSettings", engine::Assets::Bytes("promotion/TwoGames.yaml"));
    Boot();
  }

  /// Whether a banner shows on coming back that many days later.
  bool BannerAfter(int days) {
    // Any earlier banner is closed first, so the result speaks only for this return.
    The<CPController>().Close();
    Away(days * 86400);
    Run(0.5);
    return The<CPController>().Showing();
  }

  const std::vector<std::string>& OpenedLinks() const {
    // The cast relies on the tests running on the virtual desktop, which records links.
    return static_cast<platform::VirtualDesktop&>(*platform::Current().desktop).openedLinks;
  }
};

// Counting the first day as 1, banners come on days 2 and 4. Day 4 is first tried while disabled,
// which does not use up the second game; by day 6 none is left.
TEST_F(PromotionTest, EachGameGetsOneBannerOnAnEvenDayAndOnlyTheFirstRaisesTheBadge) {
  EXPECT_FALSE(BannerAfter(0));
  EXPECT_TRUE(BannerAfter(1));
  EXPECT_TRUE(CPController::ShouldNotify.Value());
  CPController::ShouldNotify.SetValue(false);
  EXPECT_FALSE(BannerAfter(0));
  EXPECT_FALSE(BannerAfter(1));

  CPController::SetEnabled(false);
  EXPECT_FALSE(BannerAfter(1));
  CPController::SetEnabled(true);
  EXPECT_TRUE(BannerAfter(0));
  EXPECT_FALSE(CPController::ShouldNotify.Value());
  EXPECT_FALSE(BannerAfter(2));
  EXPECT_EQ(Logged("Promoting Lanternfall") + Logged("Promoting Tidewatch"), 2);
}

TEST_F(PromotionTest, TheBannerIgnoresTheBackKeyAndItsButtonOpensTheStore) {
  // Marking one game as promoted leaves the other as the only candidate for the banner.
  CPSettings::Instance().games[1].SetPromoted(true);
  ASSERT_TRUE(BannerAfter(1));
  Back();
  EXPECT_TRUE(The<CPController>().Showing());
  EXPECT_EQ(GamePopupController::Instance()->Container().Current(), nullptr);
  Tap("Poster/Panel/Install");
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://store.example/lanternfall?from=dusk"));
  EXPECT_FALSE(The<CPController>().Showing());
}

TEST_F(PromotionTest, TheListHoldsEachInstallableGameOnceAndClearsTheBadge) {
  CPController::ShouldNotify.SetValue(true);
  // Shown twice, because a list that kept its old rows would then hold four views.
  for (int showing = 0; showing < 2; ++showing) {
    The<CPPopup>().Dismiss(false);
    GamePopupController::Instance()->ShowMoreGames();
    Run(0.5);
  }
  const auto views = The<CPPopup>().Owner().GetAllInChildren<CPGameView>();
  ASSERT_EQ(views.size(), 2u);
  views[0]->OpenMenuLink();
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://store.example/lanternfall?menu=skyline"));
  EXPECT_FALSE(CPController::ShouldNotify.Value());
}

}  // namespace
