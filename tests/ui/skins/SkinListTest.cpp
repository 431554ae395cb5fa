/*
 * Exercises the skin list inside the upgrade popup: buying, running short of diamonds, resizing
 * and scrolling. The set-up opens the popup, and the tests then change the balances and call Setup
 * to make the list follow. Layout is judged by comparing the cards' screen rectangles with the
 * viewport's, so a frame or more must pass before measuring.
 */
#include "core/profile/Settings.h"
#include "economy/skins/SkinManager.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/ScrollView.h"
#include "monetisation/shop/ShopPopup.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"
#include "ui/skins/ListSkinView.h"
#include "ui/skins/UISkinItemView.h"
#include "ui/upgrades/UpgradePopup.h"

namespace {

using Pellum::Settings;

class SkinListTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Light("A6");
    Run(4);
    GamePopupController::Instance()->Show<UpgradePopup>();
    Run(1);
  }

  UISkinItemView& Item(const std::string& id) { return *Named("Content/" + id).Get<UISkinItemView>(); }
};

TEST_F(SkinListTest, ChargesOnlyForASkinThatIsForSale) {
  Settings::SetDiamond(1000);
  const SecuredDouble price = Item("alien").Skin()->CostValue();
  // The flower is not for sale and the second click on the alien finds it already owned, so only
  // one price leaves the 1000 diamonds.
  for (const char* id : {"flower", "alien", "alien"}) Item(id).ClickUnlock();

  EXPECT_EQ(Settings::Diamond(), 1000 - price);
  EXPECT_FALSE(Item("flower").Skin()->Unlocked());
  EXPECT_EQ(SkinManager::Instance().CurrentSkinKey(), "alien");
}

TEST_F(SkinListTest, LeadsToTheShopWhenTheMoneyIsShort) {
  Settings::SetDiamond(0);
  Item("alien").ClickUnlock();
  EXPECT_FALSE(Item("alien").Skin()->Unlocked());
  EXPECT_TRUE(The<ShopPopup>().Owner().IsActive());
}

TEST_F(SkinListTest, GrowsAndShrinksWithTheVisibleSkinsAndNeverScrollsPastItsEnd) {
  ListSkinView& list = The<ListSkinView>();
  const std::size_t usual = list.ListItemView().size();
  // This many candies makes further skins visible, and taking them away below must bring the list
  // back to its usual size.
  Settings::SetCandies(1e6);
  list.Setup();
  ASSERT_GT(list.ListItemView().size(), usual);
  list.ScrollTo(*list.ListItemView().back());
  const auto& strip = *list.Owner().GetInChildren<engine::ScrollView>();
  EXPECT_FLOAT_EQ(strip.HorizontalPosition(), 1);

  Settings::SetCandies(0);
  list.Setup();
  Step();
  // Counts the cards in the object tree, not in the list's own vector, so a card dropped from the
  // vector but left on screen would be noticed. The Step before it gives removed cards a frame to
  // go.
  EXPECT_EQ(list.Owner().GetAllInChildren<UISkinItemView>().size(), usual);
}

TEST_F(SkinListTest, OpensOnWholeCardsWithTheSkinInUseAmongThem) {
  ListSkinView& list = The<ListSkinView>();
  Light("A7");
  Settings::SetCandies(1e6);
  list.Setup();
  Step();
  auto& strip = *list.Owner().GetInChildren<engine::ScrollView>();
  // Collects the ids of cards that an edge of the viewport cuts. With a window from 0 to 300, a
  // card from -20 to 80 is seen and cut, while one ending at 0.3 counts as hidden thanks to the
  // half-unit tolerance.
  const auto wholeOrHidden = [&] {
    const engine::Rect window = strip.Viewport().ScreenRect();
    std::vector<std::string> cut;
    for (UISkinItemView* item : list.ListItemView()) {
      const engine::Rect card = item->Owner().Get<engine::Frame>()->ScreenRect();
      const bool seen = card.max.x > window.min.x + 0.5f && card.min.x < window.max.x - 0.5f;
      if (seen && (card.min.x < window.min.x - 0.5f || card.max.x > window.max.x + 0.5f))
        cut.push_back(item->Skin()->id);
    }
    return cut;
  };

  for (const char* worn : {"default", "pumpkin"}) {
    // Puts the skin on either way: an owned one is selected, another is bought first.
    Item(worn).Skin()->Unlocked() ? Item(worn).SelectThisSkin() : Item(worn).ClickUnlock();
    // Leaves the strip partway along, so that reopening has to place it anew and cannot pass by
    // keeping its old position.
    strip.SetHorizontalPosition(0.37f);
    GamePopupController::Instance()->Container().Current()->Dismiss();
    Run(1);
    GamePopupController::Instance()->Show<UpgradePopup>();
    Run(1);
    SCOPED_TRACE(worn);
    EXPECT_EQ(wholeOrHidden(), std::vector<std::string>{});
    const auto inUse =
        std::ranges::find_if(list.ListItemView(), [](auto& item) { return item->Skin()->IsCurrent(); });
    // Must stop the test when no skin is in use, because the iterator is dereferenced next.
    ASSERT_NE(inUse, list.ListItemView().end());
    EXPECT_EQ((*inUse)->Skin()->id, worn);
    const engine::Rect card = (*inUse)->Owner().Get<engine::Frame>()->ScreenRect();
    EXPECT_GE(card.min.x, strip.Viewport().ScreenRect().min.x - 0.5f);
    EXPECT_LE(card.max.x, strip.Viewport().ScreenRect().max.x + 0.5f);
  }
}

}  // namespace
