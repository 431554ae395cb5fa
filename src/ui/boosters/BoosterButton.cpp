/*
 * Runs one row of the booster list: it holds the booster on sale, tells bindings when that
 * changes, and carries out the purchase. A buy passes from the click through the booster to sound,
 * analytics, the global event and finally `OnBought`, on which `BoosterTab` refills its rows.
 */
#include "ui/boosters/BoosterButton.h"

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "economy/boosters/AbstractBooster.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"

void BoosterButton::Register(engine::Registry& types) {
  types.Class<BoosterButton, engine::Component>("BoosterButton")
      .Field("bgImage", &BoosterButton::bgImage)
      .Field("bgColorOdd", &BoosterButton::bgColorOdd)
      .Field("bgColorEven", &BoosterButton::bgColorEven)
      .Field("dummyBooster", &BoosterButton::dummyBooster)
      .Property("Booster", &BoosterButton::Booster)
      .Property("EnableBuy", &BoosterButton::EnableBuy)
      .Property("DisableBuy", &BoosterButton::DisableBuy)
      .Method("OnBuyClicked", &BoosterButton::OnBuyClicked);
}

AbstractBooster* BoosterButton::Booster() {
  // The dummy is stored, not just returned. After `SetBooster(nullptr)` and one read here, another
  // `SetBooster(nullptr)` therefore counts as a change and raises "info" again.
  if (!booster) booster = dummyBooster;
  return booster;
}

void BoosterButton::SetBooster(AbstractBooster* value) {
  if (booster == value) return;
  booster = value;
  RaiseChanged("info");
}

void BoosterButton::UpdateBg(int index) { bgImage->SetColor(index % 2 == 1 ? bgColorOdd : bgColorEven); }

void BoosterButton::SetState(bool active) {
  for (const auto& child : Owner().Children()) child->SetActive(active);
}

bool BoosterButton::EnableBuy() { return !Pellum::Settings::LockUI() && Booster() && Booster()->CanBuy(); }

void BoosterButton::OnBuyClicked() {
  // Held in a local, because listeners may give this row another booster before the last lines
  // run.
  AbstractBooster* bought = Booster();
  if (!bought || !bought->CanBuy()) return;
  bought->Purchase();
  bought->Activate();
  bought->Price().Pay();
  SoundManager::Instance().PlayUpgradeButtonSound();
  Analytics::OnBuyBooster(bought);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::OnBuyBooster, bought);
  OnBought.Raise(*bought);
}
