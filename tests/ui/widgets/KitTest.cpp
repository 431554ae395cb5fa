/*
 * Checks that a kit button built from markup takes its caption from a key, and its price, sprite
 * and interactable state from bound data, both before and after a value arrives.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"
#include "ui/widgets/RippleButton.h"
#include "ui/widgets/TimeFormatter.h"

namespace {

using KitTest = WidgetTest;

TEST_F(KitTest, AButtonTakesItsWordsPriceAndAvailabilityFromData) {
  Show(R"({use: kit/PriceButton, key: Time/Minute, TimeFormatter: {}, DataBinder: {Available: Remaining Bool},
      children: [{name: Price/Label, DataBinder: 'Remaining "{0:0.#}"'}]})");
  EXPECT_EQ(The<engine::Text>("Caption").GetText(), "min");
  EXPECT_EQ(The<engine::Image>("Buy").GetSprite()->name, "grey");
  EXPECT_FALSE(The<RippleButton>("Buy").interactable);

  // One nonzero value feeds both bindings: "0.#" keeps at most one decimal, so 2.54 shows as
  // "2.5", and Bool turns it into true.
  The<TimeFormatter>("Buy").SetRemaining(2.54);
  EXPECT_EQ(The<engine::Text>("Price/Label").GetText(), "2.5");
  EXPECT_EQ(The<engine::Image>("Buy").GetSprite()->name, "green");
  EXPECT_TRUE(The<RippleButton>("Buy").interactable);
}

}  // namespace
