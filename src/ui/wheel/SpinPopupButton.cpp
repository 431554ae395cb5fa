/*
 * Passes the wheel manager's changes on to the bindings, so that they read Notify() again and the
 * badge follows the number of spins.
 */
#include "ui/wheel/SpinPopupButton.h"

#include "economy/wheel/SpinItemManager.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"
#include "ui/wheel/SpinPopup.h"

void SpinPopupButton::Register(engine::Registry& types) {
  types.Class<SpinPopupButton, engine::Component>("SpinPopupButton")
      .Property("Notify", &SpinPopupButton::Notify)
      .Method("OnClicked", &SpinPopupButton::OnClicked);
}

void SpinPopupButton::OnClicked() { GamePopupController::Instance()->Show<SpinPopup>(); }

bool SpinPopupButton::Notify() const {
  const SpinItemManager& wheel = SpinItemManager::Instance();
  // The counter may be missing, so it is tested before the count is read, and the badge is then
  // off.
  return wheel.SpinCounter() && wheel.SpinCount() > 0;
}

void SpinPopupButton::OnCreate() {
  SpinItemManager::Instance().OnChanged.Subscribe(this, &SpinPopupButton::TriggerChanged);
}
