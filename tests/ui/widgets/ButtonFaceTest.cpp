/*
 * Checks that a priced button turns grey when its balance is too small and regains its colour when
 * the balance suffices. Buttons are spawned from text under the Hud and judged by the name of
 * their sprite. A button must watch the currency of its present price, and a screen that declares
 * it unaffordable overrides the balance.
 */
#include "ui/widgets/ButtonFace.h"

#include <functional>
#include <string>

#include "core/profile/Settings.h"
#include "economy/cities/CityData.h"
#include "engine/widgets/Image.h"
#include "support/GameTest.h"

namespace {

using Currency = GlobalPrice::Currency;
using Pellum::Settings;

class ButtonFaceTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Run(1);
  }

  ButtonFace& Button(const std::string& price) {
    return *Spawn(
                "{name: Price, Frame: {size: 80}, Image: {}, ButtonFace: {normal: buttons/purple, grey: "
                "buttons/grey, " +
                    price + "}}",
                &Named("Hud"))
                .Get<ButtonFace>();
  }
  static bool Grey(const ButtonFace& face) {
    return face.Owner().Get<engine::Image>()->GetSprite()->ToString() == "grey";
  }
};

TEST_F(ButtonFaceTest, APriceGreysWhileItsBalanceFallsShortAndTurnsBackAsItGrows) {
  const struct {
    std::string price;
    std::function<void(double)> setBalance;
  } currencies[] = {
      {"price: [Gold, 10]", [](double amount) { Cities::Current().SetGold(amount); }},
      {"price: [Cell, 10]", [](double amount) { Cities::Current().SetCell(amount); }},
      {"price: [Diamond, 10]", [](double amount) { Settings::SetDiamond(amount); }},
      {"price: [Ticket, 10]", [](double amount) { Settings::SetTicket(amount); }},
      {"price: [Candies, 10]", [](double amount) { Settings::SetCandies(amount); }},
  };
  for (const auto& [price, setBalance] : currencies) {
    setBalance(9);
    const ButtonFace& face = Button(price);
    // The new button gets one frame to start. The later checks have no Step before them, so a
    // change of balance has to recolour the button at once.
    Step();
    EXPECT_TRUE(Grey(face)) << price;
    setBalance(10);
    // A balance equal to the price is enough.
    EXPECT_FALSE(Grey(face)) << price;
    setBalance(3);
    EXPECT_TRUE(Grey(face)) << price;
    setBalance(1e6);
    // Removes the button and lets a frame pass before the next currency spawns one of the same
    // name.
    face.Owner().Destroy();
    Step();
  }
}

TEST_F(ButtonFaceTest, APriceThatArrivesLaterIsWatchedInItsOwnCurrencyAndGreyStaysForAnUnaffordableButton) {
  Settings::SetDiamond(0);
  Cities::Current().SetGold(100);
  ButtonFace& face = Button("price: [Diamond, 0]");
  Step();
  EXPECT_FALSE(Grey(face)) << "free";

  // Changes only the amount; the price stays in diamonds, of which there are none.
  face.SetCost(5);
  EXPECT_TRUE(Grey(face));
  Settings::SetDiamond(5);
  EXPECT_FALSE(Grey(face));

  face.SetPrice({Currency::Gold, 200});
  EXPECT_TRUE(Grey(face));
  // With the price now in gold, losing the diamonds must have no effect; 300 gold then covers the
  // 200.
  Settings::SetDiamond(0);
  Cities::Current().SetGold(300);
  EXPECT_FALSE(Grey(face));

  // What a screen says of the button holds over the balance.
  face.SetAffordable(false);
  // 400 gold would cover the price of 200, yet the button must stay grey.
  Cities::Current().SetGold(400);
  EXPECT_TRUE(Grey(face));
}

}  // namespace
