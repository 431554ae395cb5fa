/*
 * Checks the drawing order of tutorial hints against popups on two layers, the game's own and the
 * one above it. Depth turns the list of readable texts into a position, counted from the back, and
 * the tests compare the positions of a hint and a popup. A hint about the display has to lie below
 * a popup, whereas a hint about a popup lies above it and vanishes while another covers it.
 */
#include <functional>
#include <optional>
#include <string_view>

#include "core/profile/Settings.h"
#include "engine/widgets/Survey.h"
#include "monetisation/packs/IAPPackManager.h"
#include "support/GameTest.h"
#include "ui/boosters/BoosterPopup.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/TopPopupController.h"
#include "ui/settings/SettingPopup.h"

namespace {

class TutorialLayersTest : public GameTest {
protected:
  /// How far from the back the first text of `object` is drawn; none while it shows no text.
  static std::optional<std::size_t> Depth(const engine::SceneObject& object) {
    return Depth([&](const engine::survey::Words& words) { return words.object->IsWithin(object); });
  }
  /// How far from the back a text that says so is drawn.
  static std::optional<std::size_t> Depth(std::string_view text) {
    return Depth(
        [&](const engine::survey::Words& words) { return words.text.find(text) != std::string::npos; });
  }
  // Both other overloads end here. The first match gives the position, so an object with several
  // texts is placed by its rearmost one, and an empty result means that nothing readable matched.
  static std::optional<std::size_t> Depth(const std::function<bool(const engine::survey::Words&)>& found) {
    const auto texts = engine::survey::ReadableTexts();
    for (std::size_t at = 0; at < texts.size(); ++at) {
      if (found(texts[at])) return at;
    }
    return std::nullopt;
  }

  GamePopupController& Popups() { return The<GamePopupController>(); }
  /// The layer over the game's popups, where a pack's offer opens of itself.
  static void ShowStarterPack() {
    TopPopupController::Instance()->ShowIAPPackPopup(*IAPPackManager::Instance().StarterPack());
  }
};

TEST_F(TutorialLayersTest, AHintAboutTheDisplayLiesUnderAnyPopupThatOpens) {
  Boot(true);
  Run(4);
  constexpr std::string_view hint = "Tap to buy a bulb";
  ASSERT_TRUE(Depth(hint));

  struct Case {
    const char* popup;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*open)(GamePopupController&);
  };
  const Case cases[] = {
      {"SettingPopup(Prefab Instance)", [](GamePopupController& popups) { popups.Show<SettingPopup>(); }},
      {"ShopPopup(Prefab Instance)", [](GamePopupController& popups) { popups.ShowShopPopup(); }},
      {"BoosterPopup(Prefab Instance)", [](GamePopupController& popups) { popups.Show<BoosterPopup>(); }},
      {"PackPopup(Prefab Instance)", [](GamePopupController&) { ShowStarterPack(); }},
  };
  for (const Case& each : cases) {
    each.open(Popups());
    Run(1);
    const auto popup = Depth(Named(each.popup));
    ASSERT_TRUE(popup) << each.popup;
    // An empty optional compares less than any position, so a hint that the popup hides altogether
    // passes too. The popup's own position was asserted just before.
    EXPECT_LT(Depth(hint), popup) << each.popup;
    Popups().DismissAll(false);
    // The pack's offer lives on the upper layer, which the other controller does not clear, so
    // both are emptied before the next case.
    TopPopupController::Instance()->DismissAll(false);
    Run(1);
  }
}

TEST_F(TutorialLayersTest, AHintAboutAPopupStaysOnItAndHidesWhileAnotherCoversIt) {
  // Marks steps 0 to 5 as done before Boot, so that the game starts at the hint about the auto
  // collector.
  for (int step = 0; step <= 5; ++step) Pellum::Settings::SetTutorial(step, true);
  Boot(true);
  Cities::Current().SetGold(1500);
  Run(1);
  Popups().Show<BoosterPopup>();
  Run(1);
  constexpr std::string_view hint = "Buy an auto collector";
  const auto boosters = Depth(Named("BoosterPopup(Prefab Instance)"));
  ASSERT_TRUE(Depth(hint));
  ASSERT_TRUE(boosters);
  // Here a missing hint would fail, since an empty optional is never greater than a position.
  EXPECT_GT(Depth(hint), boosters);

  Popups().Show<SettingPopup>();
  Run(1);
  // Expects no readable hint at all, not merely one drawn further back.
  EXPECT_FALSE(Depth(hint));
  Popups().Container().Pop();
  Run(1);
  EXPECT_GT(Depth(hint), Depth(Named("BoosterPopup(Prefab Instance)")));

  // A pack's offer may open over the boosters at any time, on the layer above.
  ShowStarterPack();
  Run(1);
  ASSERT_TRUE(Depth(Named("PackPopup(Prefab Instance)")));
  EXPECT_FALSE(Depth(hint));
  TopPopupController::Instance()->DismissAll(false);
  Run(1);
  EXPECT_GT(Depth(hint), Depth(Named("BoosterPopup(Prefab Instance)")));
}

}  // namespace
