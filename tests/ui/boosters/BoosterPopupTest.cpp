/*
 * Opens the booster popup and compares the number of active rows in its list with the number of
 * boosters that the manager offers, before and after a purchase.
 */
#include "ui/boosters/BoosterPopup.h"

#include "economy/boosters/BoosterManager.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"

namespace {

class BoosterPopupTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Cities::Current().SetGold(1e30);
  }

  int RowsShown() const {
    int shown = 0;
    for (const auto& row : Named("GoldPage/List/Viewport/Content").Children()) shown += row->IsActive();
    return shown;
  }
};

TEST_F(BoosterPopupTest, OnlyRowsWithABoosterAreShown) {
  Light("A1");
  GamePopupController::Instance()->Show<BoosterPopup>(false);
  Run(1);
  const BoosterGroup& group = BoosterManager::Instance().BoosterGroup();
  const int offered = static_cast<int>(group.GetDisplayItems().size());
  ASSERT_GT(offered, 0);
  // There must be more rows than boosters, or the test could not notice a spare row that stays
  // visible.
  ASSERT_LT(offered, std::ssize(Named("GoldPage/List/Viewport/Content").Children()));
  EXPECT_EQ(RowsShown(), offered);

  Tap("GoldPage/List/Viewport/Content/Row1/Buy");
  // The offer is counted again, since the purchase may have changed it.
  EXPECT_EQ(RowsShown(), static_cast<int>(group.GetDisplayItems().size()));
}

}  // namespace
