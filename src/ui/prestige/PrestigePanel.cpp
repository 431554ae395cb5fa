/*
 * Supplies the prestige page with texts worked out on demand from the current city and the
 * selected booster group, and counts the cell text up after a plus prestige. Prestige notes the
 * present cells and opens the popup, which hides this panel. When the panel is enabled again,
 * OnEnable makes up for the missed event, and OnPrestigePlusPlus starts AnimateCellText from the
 * noted number. While the panel stays enabled, the event itself leads there.
 */
#include "ui/prestige/PrestigePanel.h"

#include <utility>

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/scheduling/Executor.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Text.h"
#include "ui/popups/GamePopupController.h"

namespace {

using BoostType = PremiumBoosterFinal::BoostInfo::Type;
using Pellum::EventType;

// Goes only into the text of BoostPerCell. The total in CurrentCellBoost comes from the city's
// CellGoldBoost, so a change here alters what is written and not the bonus.
constexpr int PerCentPerCell = 2;

}  // namespace

void PrestigePanel::Register(engine::Registry& types) {
  types.Class<PrestigePanel, engine::Component>("PrestigePanel")
      .Field("boosterGroupSelector", &PrestigePanel::boosterGroupSelector)
      .Field("cellText", &PrestigePanel::cellText)
      .Property("BoostPerCell", &PrestigePanel::BoostPerCell)
      .Property("CurrentCellBoost", &PrestigePanel::CurrentCellBoost)
      .Property("LightPowerMuliplier", &PrestigePanel::LightPowerMuliplier)
      .Property("IncomeMultiplier", &PrestigePanel::IncomeMultiplier)
      .Property("OfflineBonus", &PrestigePanel::OfflineBonus)
      .Property("EnablePrestige", &PrestigePanel::EnablePrestige)
      .Property("DisablePrestige", &PrestigePanel::DisablePrestige)
      .Property("PrestigeFirstTime", &PrestigePanel::PrestigeFirstTime)
      .Property("PrestigeSecondTime", &PrestigePanel::PrestigeSecondTime)
      .Method("Prestige", &PrestigePanel::Prestige)
      .Method("OnBuyBooster", &PrestigePanel::OnBuyBooster);
}

void PrestigePanel::OnEnable() {
  EventDispatcher::Instance().Dispatch(EventType::OpenPrestigePanel);
  EventDispatcher::Instance().AddListener(EventType::PrestigePlusplus, this,
                                          &PrestigePanel::OnPrestigePlusPlus);
  // The prestige popup hides this panel, which therefore misses the event of a prestige made there.
  if (std::exchange(underPrestigePopup, false)) OnPrestigePlusPlus();
}

void PrestigePanel::OnDisable() {
  EventDispatcher::Instance().Dispatch(EventType::ClosePrestigePanel);
  // From here until the next OnEnable no prestige event arrives, which is why underPrestigePopup
  // has to carry the news over.
  EventDispatcher::Instance().RemoveListeners(this);
}

void PrestigePanel::Prestige() {
  // Must be read before the popup opens: a prestige made there changes the cells, and this is the
  // number the animation counts from.
  currentCell = Cities::Current().Cell();
  // Set before the popup is shown, because showing it disables this panel and the next OnEnable
  // takes the flag and clears it. The flag says only that the popup was opened, not that a
  // prestige was made.
  underPrestigePopup = true;
  GamePopupController::Instance()->ShowPrestigePopup();
  Analytics::OnClickPrestige();
}

void PrestigePanel::OnPrestigePlusPlus() {
  // Looks at the stored kind of the last prestige, which may be an old one if the popup was closed
  // without a choice. The cells are then unless changed the same as before, and AnimateCellText
  // ends at once.
  if (!Cities::Current().DataStorage().LastPrestigeIsPlus()) return;
  // Two routines running together would write different numbers into the same text.
  animateCellTextRoutine.Stop();
  animateCellTextRoutine = Executor::Instance().StartRoutine(AnimateCellText(cellText, currentCell));
}

// Static, with both parameters taken by value: the coroutine keeps its own copies across frames
// and does not touch the panel, which may be gone before it ends.
engine::Routine PrestigePanel::AnimateCellText(engine::Handle<engine::Text> text, SecuredDouble from) {
  const CityData& city = Cities::Current();
  if (city.Cell() == from) co_return;
  // Lasts about one second, with t as the share done: from 10 cells to 30, t = 0.25 shows 15. The
  // handle is tested again after each frame, as the text may have been destroyed in between.
  for (float t = engine::Time::Delta(); text && t < 1; t += engine::Time::Delta()) {
    text->SetText(engine::Format("{0:0.#}", from + (city.Cell() - from) * t));
    co_await engine::NextFrame();
  }
  // The loop ends without having drawn t = 1, so the exact total is written here.
  if (text) text->SetText(engine::Format("{0:0.#}", city.Cell()));
}

SecuredDouble PrestigePanel::GetProductMultiplier(BoostType type) const {
  // Starting from 1 leaves a value unchanged when no booster matches; multipliers of 2 and 3 give
  // 6.
  SecuredDouble product = 1;
  for (const AbstractBooster* each : PremimumGroup().SortedBoosters()) {
    // Boosters of another class have no `info` to read; the cast yields null for them and they are
    // skipped.
    const auto* booster = dynamic_cast<const PremiumBoosterFinal*>(each);
    if (booster && booster->Activated() && booster->info.type == type) product *= booster->info.multiplier;
  }
  return product;
}

std::string PrestigePanel::BoostPerCell() const {
  return engine::Format(T::_("Prestige/You gain {0}% income bonus for each cell"), PerCentPerCell);
}

std::string PrestigePanel::CurrentCellBoost() const {
  const CityData& city = Cities::Current();
  // A city may not have its parameters yet, and they must not be read then; a default value stands
  // in.
  const SecuredDouble boost =
      city.HasParameters() ? city.Parameters().CellGoldBoost->Value() : SecuredDouble();
  // The placeholders are numbered, so the label comes first though it is passed second. A boost of
  // 0.5 reads as +50%.
  return engine::Format("{1}: +{0:0.#}%", boost * 100, T::_("Prestige/Total Cells Bonus"));
}

std::string PrestigePanel::LightPowerMuliplier() const {
  return engine::Format("{1}: {0:0.#}", GetProductMultiplier(BoostType::PowerMultiplier),
                        T::_("Prestige/Lightbulb Power Multiplier"));
}

std::string PrestigePanel::IncomeMultiplier() const {
  return engine::Format("{1}: {0:0.#}", GetProductMultiplier(BoostType::GoldMultiplier),
                        T::_("Prestige/Income Multiplier"));
}

std::string PrestigePanel::OfflineBonus() const {
  const SecuredDouble multiplier = Cities::Current().Parameters().OfflineBonusMultiplier->Value();
  // Only the part above 1 is a bonus: a multiplier of 1.5 reads as +50%, and 1 as +0%.
  return engine::Format("{0}: +{1:0.#}%", T::_("Game/Offline Bonus"), (multiplier - 1) * 100);
}

bool PrestigePanel::EnablePrestige() const {
  // The lit first block is asked for only before the first prestige; after that the way stays
  // open.
  return PrestigeSecondTime() || Cities::Current().Blocks().front()->Lit();
}

bool PrestigePanel::PrestigeSecondTime() const { return Cities::Current().DataStorage().PrestigeCount() > 0; }
