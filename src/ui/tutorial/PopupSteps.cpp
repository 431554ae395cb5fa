/*
 * Defines the later steps, which lead the player to upgrades, boosters, prestige, cells and skins.
 * Each one waits in Available until the interface is unlocked and its own condition holds, then
 * follows the popup events it subscribed to in Wakeup. Steps in two stages move their pointer from
 * the button to the popup when it opens. Events heard through WhileShownOn count only while the
 * step is on screen, whereas those heard through On can end or update it earlier.
 */
#include "ui/tutorial/PopupSteps.h"

#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "economy/boosters/BoosterGroup.h"
#include "economy/buildings/BlockData.h"
#include "economy/cities/Cities.h"
#include "economy/skins/BulbSkinData.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
#include "ui/boosters/BoosterPopup.h"
#include "ui/gates/LockUI.h"
#include "ui/popups/GamePopupController.h"
#include "ui/skins/ListSkinView.h"
#include "ui/skins/UISkinItemView.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/upgrades/UpgradePopup.h"

namespace {

using Pellum::EventType;

constexpr int PrestigeTab = 1;

// A true flag counts as an open gate here, despite the name of the getter.
bool Opened(const LockUI& gate) { return Pellum::Settings::GetLockUI(gate.id); }

/// Ends the step when the player buys one of the group's boosters.
auto DoneOnBuying(BaseTutorial& step, const BoosterGroupSelector& group) {
  // Holds the step and its group by reference, so it must not outlive them; the step drops its
  // listeners when it is disabled. Buying a booster from another group changes nothing.
  return [&step, &group](EventType, const engine::Value& bought) {
    if (std::ranges::count(group.Value()->SortedBoosters(), bought.Get<AbstractBooster>()) > 0) step.Done();
  };
}

}  // namespace

void TutorialUpgradeBulb::Register(engine::Registry& types) {
  types.Class<TutorialUpgradeBulb, BaseTutorial>("TutorialUpgradeBulb")
      .Field("upgradeButton", &TutorialUpgradeBulb::upgradeButton)
      .Field("requireLitBuilding", &TutorialUpgradeBulb::requireLitBuilding);
}

bool TutorialUpgradeBulb::Available() const {
  // With the default of 2, one lit building is too few and the second makes the step available.
  return AvailableWhenUnlocked() &&
         Cities::Instance().City1().LitBuildingCountNoSpecial() >= requireLitBuilding;
}

bool TutorialUpgradeBulb::CanPass() const { return Prestiged() || Opened(*upgradeButton); }

void TutorialUpgradeBulb::Wakeup() {
  Hide();
  On(EventType::OpenUpgradePopup, &BaseTutorial::Done);
}

void TutorialInTwoStages::Register(engine::Registry& types) {
  types.Class<TutorialInTwoStages, BaseTutorial>("TutorialInTwoStages")
      .Field("descriptions", &TutorialInTwoStages::descriptions)
      .Field("hands", &TutorialInTwoStages::hands);
}

void TutorialInTwoStages::Show() {
  BaseTutorial::Show();
  Point(AtButton);
}

void TutorialInTwoStages::Point(Stage stage) const {
  for (const auto* visuals : {&descriptions, &hands}) {
    // The position in each list is matched against the Stage value, so entry 0 belongs to the
    // button and entry 1 to the popup. Nowhere is 2, which matches neither and switches both off.
    for (int each = 0; each < std::ssize(*visuals); ++each) (*visuals)[each]->SetActive(each == stage);
  }
}

void TutorialBooster::Register(engine::Registry& types) {
  types.Class<TutorialBooster, TutorialInTwoStages>("TutorialBooster")
      .Field("boosterButton", &TutorialBooster::boosterButton)
      .Field("requiredGold", &TutorialBooster::requiredGold)
      .Field("boosterGroup", &TutorialBooster::boosterGroup);
}

bool TutorialBooster::Available() const {
  return AvailableWhenUnlocked() && Cities::Current().Gold() >= requiredGold;
}

bool TutorialBooster::CanPass() const { return Prestiged() || Opened(*boosterButton); }

void TutorialBooster::Wakeup() {
  Hide();
  // Opening the popup only moves the pointer on. The step ends when the popup closes, the prestige
  // panel opens or a booster of the group is bought.
  WhileShownOn(EventType::OpenBoosterPopup, [this] { Point(InPopup); });
  WhileShownOn(EventType::CloseBoosterPopup, [this] { Done(); });
  WhileShownOn(EventType::OpenPrestigePanel, [this] { Done(); });
  // Also heard before the step is shown: a player who has already bought such a booster needs no
  // lesson.
  On(EventType::OnBuyBooster, DoneOnBuying(*this, boosterGroup));
}

void TutorialBooster::Show() {
  TutorialInTwoStages::Show();
  EventDispatcher::Instance().Dispatch(EventType::OnBeginTutorialBooster);
}

void TutorialPrestige::Register(engine::Registry& types) {
  types.Class<TutorialPrestige, TutorialInTwoStages>("TutorialPrestige")
      .Field("requiredTotalEarning", &TutorialPrestige::requiredTotalEarning);
}

bool TutorialPrestige::Available() const {
  const CityData& city = Cities::Current();
  // CanPass is asked again here because a prestige can happen after the manager made its check at
  // the start.
  return city.Blocks().front()->Lit() && AvailableWhenUnlocked() && !CanPass() &&
         city.DataStorage().TotalEarning() >= requiredTotalEarning;
}

bool TutorialPrestige::CanPass() const { return Cities::PrestigeCount() > 0; }

void TutorialPrestige::Wakeup() {
  Hide();
  On(EventType::Prestige, &BaseTutorial::Done);
  WhileShownOn(EventType::ClosePrestigePanel, [this] { Done(); });
  WhileShownOn(EventType::OpenBoosterPopup, [this] {
    // Names the tab for the popup that is opening, since the pointer of the second stage belongs
    // to that tab.
    TabPopup::OverrideCurrentTab = PrestigeTab;
    Point(InPopup);
  });
}

void TutorialCell::Register(engine::Registry& types) {
  types.Class<TutorialCell, BaseTutorial>("TutorialCell")
      .Field("premiumBoosterGroup", &TutorialCell::premiumBoosterGroup)
      .StaticField("JustPrestiged", &TutorialCell::JustPrestiged);
}

bool TutorialCell::Available() const {
  // The count alone would also hold long after the first prestige, so the flag is needed to tie
  // the step to the moment.
  return JustPrestiged > 0 && AvailableWhenUnlocked() && Cities::PrestigeCount() == 1;
}

bool TutorialCell::CanPass() const { return Cities::PrestigeCount() > 1; }

void TutorialCell::Wakeup() {
  Hide();
  WhileShownOn(EventType::ClosePrestigePanel, [this] { Done(); });
  On(EventType::OnBuyBooster, DoneOnBuying(*this, premiumBoosterGroup));
}

void TutorialCell::Show() {
  // Showing the step uses the flag up: the exchange sets it to 0 whatever it was. A 1 opens the
  // popup on the prestige tab, and a 2 only clears the flag.
  BaseTutorial::Show();
  // After a prestige for diamonds, the popup is open already.
  if (std::exchange(JustPrestiged, 0) == 1)
    GamePopupController::Instance()->Show<BoosterPopup>(true, PrestigeTab);
}

void TutorialBuySkin::Register(engine::Registry& types) {
  types.Class<TutorialBuySkin, TutorialInTwoStages>("TutorialBuySkin");
}

bool TutorialBuySkin::Available() const {
  // Waits until no popup is open, because the first stage points at a button outside.
  return skinAvailable && AvailableWhenUnlocked() && !GamePopupController::Instance()->Container().Current();
}

void TutorialBuySkin::Wakeup() {
  Hide();
  WhileShownOn(EventType::OpenUpgradePopup, [this] { PointAtSkin(); });
  WhileShownOn(EventType::SkinBuyBtnClicked, [this] { Done(); });
  WhileShownOn(EventType::CloseUpgradePopup, [this] { Done(); });
  On(EventType::SkinAvailable, [this] { CheckSkins(); });
  On(EventType::SkinUnlocked, [this] { CheckSkins(); });
  // Catches skins that became available before the step was listening.
  CheckSkins();
}

void TutorialBuySkin::Done() {
  BaseTutorial::Done();
  // Undoes the scroll lock set by PointAtSkin. It runs however the step ends, and on a step
  // already done.
  if (UpgradePopup* popup = FindUpgradePopup()) popup->ListSkinView().SetScrollable(true);
}

UpgradePopup* TutorialBuySkin::FindUpgradePopup() {
  // Can give null, which both callers check.
  return GamePopupController::Instance()->Owner().GetInChildren<UpgradePopup>(engine::Search::All);
}

void TutorialBuySkin::CheckSkins() {
  // Worked out afresh on each event, so the flag falls back to false once the last available skin
  // is unlocked.
  skinAvailable = std::ranges::any_of(SkinManager::Instance().VisibleSkins(), [](const BulbSkinData* skin) {
    return skin->Available() && !skin->Unlocked();
  });
}

void TutorialBuySkin::PointAtSkin() {
  // Clears the pointer first. If the popup or a fitting skin is not found, nothing is left
  // pointing, and the delay still ends the step.
  Point(Nowhere);
  DoneAfter(5);
  UpgradePopup* popup = FindUpgradePopup();
  if (!popup) return;
  ListSkinView& list = popup->ListSkinView();
  const auto item = std::ranges::find_if(list.ListItemView(),
                                         [](const UISkinItemView* each) { return each->AvailableState(); });
  if (item == list.ListItemView().end()) return;
  list.ScrollTo(**item);
  // Comes after the scroll to the item, and keeps the player from moving it away from under the
  // hand.
  list.SetScrollable(false);
  // The pointer gets its target before Point switches it on.
  hands[InPopup]->Get<TutorialPointer>()->Follow((*item)->Owner());
  Point(InPopup);
}
