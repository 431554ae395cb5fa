/*
 * Gold changes drive UpdateSuggestState, which compares the boosters that a prestige's cells would
 * buy with those the player owns or can already pay for. A surplus above the last one suggested
 * pops the button up, and a click on it opens the booster popup at its prestige tab. The surplus
 * is remembered in getMoreBooster until a PrestigePlusplus event clears it and hides the button.
 */
#include "ui/prestige/PrestigeButton.h"

#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "ui/boosters/BoosterPopup.h"
#include "ui/popups/GamePopupController.h"

namespace {

using Pellum::EventType;

constexpr int RequiredTutorialStep = 4;
constexpr float PopSeconds = 0.2f;

/// How many more of the group's boosters `gain` pays for than are owned or paid for by `cells`.
int Surplus(const BoosterGroup& group, SecuredDouble cells, SecuredDouble gain) {
  // A price beyond the purse leaves it untouched, and the walk goes on. Both purses are copies, so
  // the player's cells are not spent.
  const auto pay = [](SecuredDouble& purse, SecuredDouble price) {
    if (purse < price) return false;
    purse -= price;
    return true;
  };
  int count = 0;
  for (const AbstractBooster* booster : group.SortedBoosters()) {
    // Owned boosters cost `cells` nothing, as the test stops at Own. With prices 10, 20 and 40,
    // none owned, 15 cells and a gain of 35, the cells buy the first (-1) and the gain buys the
    // first two (+2), so the result is 1.
    if (booster->Own() || pay(cells, booster->Price().value)) --count;
    if (pay(gain, booster->Price().value)) ++count;
  }
  return count;
}

}  // namespace

void PrestigeButton::Register(engine::Registry& types) {
  types.Class<PrestigeButton, engine::Component>("PrestigeButton")
      .Field("button", &PrestigeButton::button)
      .Method("ShowPrestige", &PrestigeButton::ShowPrestige);
}

void PrestigeButton::OnCreate() {
  button->SetActive(false);
  // Counts as a check, so the first real one comes no sooner than Frequency seconds after
  // creation.
  ts = TimeUtils::CurrentSeconds();
}

void PrestigeButton::OnEnable() {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.AddListener(EventType::GoldChanged, this, &PrestigeButton::OnGoldChanged);
  bus.AddListener(EventType::PrestigePlusplus, this, &PrestigeButton::OnPrestigePlusplus);
}

void PrestigeButton::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void PrestigeButton::OnPrestigePlusplus() {
  getMoreBooster = 0;
  Hide();
}

void PrestigeButton::UpdateSuggestState() {
  const double now = TimeUtils::CurrentSeconds();
  // A clock that was put back must not hold up the checks.
  if (now >= ts && now - ts < Frequency) return;
  // Stamped before the tutorial and block tests, so a check that fails them also uses up its
  // interval.
  ts = now;
  if (!Pellum::Settings::GetTutorial(RequiredTutorialStep)) return;
  if (Cities::Current().Blocks().front()->Lit() && ShouldSuggestPrestige()) Show();
}

bool PrestigeButton::ShouldSuggestPrestige() {
  const CityData& city = Cities::Current();
  const int count = Surplus(city.boosterManager->PremiumGroup(), city.Cell(), city.GetPrestigeResult().Cells);
  // After a suggestion at 2, another surplus of 2 stays silent and 3 shows the button. As the
  // count starts from 0, a surplus of 0 or less suggests nothing.
  if (count <= getMoreBooster) return false;
  getMoreBooster = count;
  return true;
}

void PrestigeButton::Show() {
  clickable = false;
  button->SetActive(true);
  // A Hide still under way would switch the button off when it completes, so it is killed first.
  engine::Tween::Kill(this);
  button->SetLocalScale(engine::Vec3(0));
  engine::Tween(this).Of(*button).Scale(1, PopSeconds).OnComplete([this] { clickable = true; });
}

void PrestigeButton::Hide() {
  clickable = false;
  // Likewise, a Show still under way would make the button clickable again at its end.
  engine::Tween::Kill(this);
  engine::Tween(this).Of(*button).Scale(0, PopSeconds).OnComplete([this] { button->SetActive(false); });
}

void PrestigeButton::ShowPrestige() {
  if (!clickable) return;
  Hide();
  GamePopupController::Instance()->Show<BoosterPopup>(true, BoosterPopup::PrestigeTab);
}
