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
  owed = bonus = data.As<SecuredDouble>();
  Rewards().OnShutDown.Subscribe(this, &GoldDoubledPopup::CreditAtOnce);
  RaiseChanged();
}

void GoldDoubledPopup::Collect() {
  Dismiss(false);
  Rewards().SpawnCollectGoldEffect(Owner().Position(), TakeOwed(), true, true);
}

void GoldDoubledPopup::CreditAtOnce() { Cities::Current().AddGold(TakeOwed()); }

SecuredDouble GoldDoubledPopup::TakeOwed() {
  Rewards().OnShutDown.Unsubscribe(this);
  return std::exchange(owed, 0);
}
