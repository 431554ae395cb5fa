#include "ui/offline/GoldDoubledPopup.h"

#include <utility>

#include "city/particles/UIParticle.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "ui/hud/MainUI.h"

namespace {

UIParticle& Rewards() { return *MainUI::Instance()->uiParticle; }

}  // namespace

void GoldDoubledPopup::Register(engine::Registry& types) {
  types.Class<GoldDoubledPopup, Popup>("GoldDoubledPopup")
      .Property("Bonus", &GoldDoubledPopup::Bonus)
      .Method("Collect", &GoldDoubledPopup::Collect);
}

void GoldDoubledPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  const Won* won = data.Get<Won>();
  owed = bonus = won ? won->bonus : data.As<SecuredDouble>();
  credited = won ? won->credited : nullptr;
  Rewards().OnShutDown.Subscribe(this, &GoldDoubledPopup::CreditAtOnce);
  RaiseChanged();
}

void GoldDoubledPopup::Collect() {
  Dismiss(false);
  std::function<void()> told = std::exchange(credited, nullptr);
  Rewards().SpawnCollectGoldEffect(Owner().Position(), TakeOwed(), true, true, std::move(told));
}

void GoldDoubledPopup::CreditAtOnce() {
  Cities::Current().AddGold(TakeOwed());
  if (auto told = std::exchange(credited, nullptr)) told();
}

SecuredDouble GoldDoubledPopup::TakeOwed() {
  Rewards().OnShutDown.Unsubscribe(this);
  return std::exchange(owed, 0);
}
