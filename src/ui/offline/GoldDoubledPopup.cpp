/*
 * Credits won gold to the city at once and keeps it off the counter until the popup has dealt with
 * it. Grant holds the amount back, adds it and shows the popup, which keeps it in owed. Collect
 * flies it in, while dismissal, destruction or the particles' shutdown lands it directly. These
 * paths take the amount through TakeOwed, so whichever comes first gets it.
 */
#include "ui/offline/GoldDoubledPopup.h"

#include <utility>

#include "city/particles/UIParticle.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/GamePopupController.h"

namespace {

UIParticle* Rewards() {
  const MainUI* hud = MainUI::Instance();
  return hud ? hud->uiParticle.Get() : nullptr;
}

GlobalPrice Gold(SecuredDouble amount) { return {GlobalPrice::Currency::Gold, amount}; }

}  // namespace

void GoldDoubledPopup::Register(engine::Registry& types) {
  types.Class<GoldDoubledPopup, Popup>("GoldDoubledPopup")
      .Property("Bonus", &GoldDoubledPopup::Bonus)
      .Method("Collect", &GoldDoubledPopup::Collect);
}

void GoldDoubledPopup::Grant(SecuredDouble bonus, const std::function<void()>& credited) {
  // Held back before it is added, or the counter could show the gold early.
  UIParticle::HoldBack(Gold(bonus));
  Cities::Current().AddGold(bonus);
  if (credited) credited();
  bool shown = false;
  if (GamePopupController* popups = GamePopupController::Instance())
    popups->Show<GoldDoubledPopup>(true, Won{bonus, &shown});
  // With no way to show it, the counter shows it at once rather than never.
  if (!shown) UIParticle::Land(Gold(bonus));
}

void GoldDoubledPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  LandAtOnce();  // Whatever an earlier showing still held.
  const Won* won = data.Get<Won>();
  owed = bonus = won ? won->bonus : SecuredDouble();
  if (won && won->shown) *won->shown = true;
  if (UIParticle* rewards = Rewards()) rewards->OnShutDown.Subscribe(this, &GoldDoubledPopup::LandAtOnce);
  RaiseChanged();
}

void GoldDoubledPopup::Collect() {
  // Taken before Dismiss, whose OnBeginDismiss would otherwise land the gold and leave nothing to
  // fly.
  const SecuredDouble flown = TakeOwed();
  Dismiss(false);
  if (UIParticle* rewards = Rewards(); rewards && flown > 0) {
    rewards->SpawnHeldGoldEffect(Owner().Position(), flown, true, true);
  } else {
    UIParticle::Land(Gold(flown));
  }
}

void GoldDoubledPopup::LandAtOnce() {
  if (const SecuredDouble held = TakeOwed(); held > 0) UIParticle::Land(Gold(held));
}

SecuredDouble GoldDoubledPopup::TakeOwed() {
  if (UIParticle* rewards = Rewards()) rewards->OnShutDown.Unsubscribe(this);
  // Leaves zero behind, so a second taker lands nothing.
  return std::exchange(owed, 0);
}
