/*
 * Boots the game, spawns a stall with one unknown and one known product, and taps both to see
 * which purchase reaches the listener and the balance.
 */
#include "core/profile/Settings.h"
#include "monetisation/shop/PurchaseWidgets.h"
#include "support/GameTest.h"

namespace {

using StoreWidgetsTest = GameTest;

TEST_F(StoreWidgetsTest, AButtonTakesItsProductAndAnUnknownOneOnlyComplains) {
  Boot();
  Spawn(R"(
    name: Stall
    Canvas: {order: 99}
    PurchaseIndicator: {target: Busy}
    PurchaseListener: {onPurchased: Thanks.SetActive(true)}
    children:
      - {name: Busy}
      - {name: Thanks, active: false}
      - {name: Unknown, Frame: {size: 80, at: [0, 100]}, Image: {}, ProductButton: {productId: moon}}
      - {name: Known, Frame: {size: 80}, Image: {}, ProductButton: {productId: gem_pack_1}}
  )");
  Step();
  // The gain is measured from here, so the test does not depend on the balance Boot leaves.
  const SecuredDouble before = Pellum::Settings::Diamond();
  Tap("Stall/Unknown");
  EXPECT_EQ(Logged("No product id 'moon'"), 1);
  EXPECT_FALSE(Named("Stall/Thanks").ActiveSelf());

  // The unknown one was tapped first, so Thanks can only have been switched on by this tap.
  Tap("Stall/Known");
  EXPECT_EQ(Pellum::Settings::Diamond(), before + Inventory::Instance().Find("gem_pack_1")->GemBonus());
  EXPECT_TRUE(Named("Stall/Thanks").ActiveSelf());
  EXPECT_FALSE(Named("Stall/Busy").ActiveSelf());
}

}  // namespace
