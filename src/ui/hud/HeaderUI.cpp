/*
 * Runs the currency bar: it pulses a counter when a reward lands, with a sound for gold and
 * diamonds, and tells its bindings when the "more games" flag changes. The flag is watched only
 * between OnEnable and OnDisable.
 */
#include "ui/hud/HeaderUI.h"

#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "monetisation/promotion/CPController.h"
#include "ui/popups/GamePopupController.h"
#include "ui/settings/SettingPopup.h"

void HeaderUI::Register(engine::Registry& types) {
  types.Class<HeaderUI, engine::Component>("HeaderUI")
      .Field("goldText", &HeaderUI::goldText)
      .Field("diamondText", &HeaderUI::diamondText)
      .Field("diamondText2", &HeaderUI::diamondText2)
      .Field("diamondIcon", &HeaderUI::diamondIcon)
      .Field("diamondIcon2", &HeaderUI::diamondIcon2)
      .Field("ticketText", &HeaderUI::ticketText)
      .Field("ticketIcon", &HeaderUI::ticketIcon)
      .Field("candiesText", &HeaderUI::candiesText)
      .Field("candiesIcon", &HeaderUI::candiesIcon)
      .Property("NotifyMoreGames", &HeaderUI::NotifyMoreGames)
      .Method("OpenSettings", &HeaderUI::OpenSettings);
}

// The ticket setting is read on every call, so callers should ask again and not keep the
// reference. DiamondIcon tests the same setting, which keeps text and icon in one layout.
engine::Text& HeaderUI::DiamondText() const {
  return Pellum::Settings::ShowTicket() ? *diamondText2 : *diamondText;
}

engine::Image& HeaderUI::DiamondIcon() const {
  return Pellum::Settings::ShowTicket() ? *diamondIcon2 : *diamondIcon;
}

void HeaderUI::Punch(engine::SceneObject& widget) {
  // Two rewards in quick succession would otherwise leave two tweens pulling at one scale. The new
  // pulse ends at the absolute scale 1, so one cut off at 1.1 leaves no lasting swelling.
  engine::Tween::Kill(widget);
  engine::Tween(widget).Scale(1.2f, 0.15f).Scale(1, 0.15f);
}

void HeaderUI::PunchGold() {
  Punch(goldText->Owner());
  SoundManager::Instance().PlayCoindSound();
}

void HeaderUI::PunchDiamond() {
  Punch(DiamondText().Owner());
  SoundManager::Instance().PlayGemSound();
}

void HeaderUI::PunchTicket() { Punch(ticketText->Owner()); }

void HeaderUI::PunchCandies() { Punch(candiesText->Owner()); }

void HeaderUI::OpenSettings() { GamePopupController::Instance()->Show<SettingPopup>(); }

bool HeaderUI::NotifyMoreGames() const { return CPController::ShouldNotify.Value(); }

void HeaderUI::OnEnable() {
  CPController::ShouldNotify.OnChanged.Subscribe(this, &HeaderUI::OnNotifyChanged);
  // The flag may have changed while nothing was subscribed, so the bindings are refreshed once
  // here.
  RaiseChanged();
}

void HeaderUI::OnDisable() { CPController::ShouldNotify.OnChanged.Unsubscribe(this); }
