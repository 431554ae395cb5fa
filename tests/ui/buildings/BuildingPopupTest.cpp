/*
 * Keeps a building's popup open while its earnings and price change in several ways, and checks
 * that the texts on screen keep up. After each change the figures are read, bound afresh through
 * OnBuildingLit and read again. Equal readings mean that the popup had already caught up by
 * itself.
 */
#include "ui/buildings/BuildingPopup.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/Cities.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"

namespace {

class BuildingPopupTest : public GameTest {
protected:
  BuildingPopupTest() { Boot(); }

  static Booster& BoosterCalled(std::string_view id) {
    for (AbstractBooster* one : BoosterManager::Instance().BoosterGroup().boosters) {
      // A booster of another type under this id makes the cast throw std::bad_cast, so a wrong id
      // cannot pass unnoticed.
      if (one->id == id) return dynamic_cast<Booster&>(*one);
    }
    throw std::out_of_range(std::string(id));
  }

  /// Income, cycle, share and price, as the screen shows them.
  std::array<std::string, 4> Figures() const {
    std::array<std::string, 4> shown;
    const char* const paths[] = {"Figures/Income/Line/Value", "Figures/Cycle/Line/Value",
                                 "Figures/Share/Line/Value", "LevelUp/Price"};
    // Figures are compared as text, so a change too small to alter what is shown counts as none.
    for (int i = 0; i < 4; ++i) shown[i] = Named(paths[i]).Get<engine::Text>()->GetText();
    return shown;
  }
};

TEST_F(BuildingPopupTest, ItsFiguresFollowWhatTheBuildingEarnsWhileItIsOpen) {
  Building& house = Light("A1");
  Building& neighbour = Light("A2");
  GamePopupController::Instance()->ShowBuildingPopup(house);
  Run(1);
  PowerUpManager& powerUps = PowerUpManager::Instance();
  // The changes add up and their order matters: "its end" switches off the power-up that the entry
  // before it switched on.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a gold power-up", [&] { powerUps.VideoGold().Activate(); }},
      {"its end", [&] { powerUps.VideoGold().Deactivate(); }},
      {"a gold booster for the house", [&] { house.DataWrapper().FreeBooster(BoosterCalled("c1-a1-x3")); }},
      {"a speed booster for its block",
       [&] { house.DataWrapper().FreeBooster(BoosterCalled("c1-a-speed")); }},
      {"levels of the house next door", [&] { neighbour.DataWrapper().Upgrade(24, true); }},
      {"prestige cells", [] { Cities::Current().SetCell(500); }},
      {"a sale", [&] { powerUps.CostReducer().Activate(); }},
  };
  for (const auto& [change, make] : changes) {
    const auto before = Figures();
    make();
    // One frame is all the popup gets to follow the change.
    Step();
    const auto shown = Figures();
    // It is enough that one of the four texts differs, since a sale, for instance, need not touch
    // the income.
    EXPECT_NE(shown, before) << change;
    The<BuildingPopup>().OnBuildingLit();  // binds every figure afresh
    EXPECT_EQ(shown, Figures()) << change;
  }
}

}  // namespace
