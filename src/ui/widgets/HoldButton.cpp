/*
 * Adds press and release callbacks to the button. Each is raised after the base class has handled
 * the event, so the swelling has already been dealt with.
 */
#include "ui/widgets/HoldButton.h"

#include "engine/reflection/Registry.h"

void HoldButton::Register(engine::Registry& types) {
  types.Class<HoldButton, RippleButton>("HoldButton")
      .Field("onDown", &HoldButton::onDown)
      .Field("onUp", &HoldButton::onUp);
}

void HoldButton::OnPointerDown(const engine::PointerEvent& event) {
  RippleButton::OnPointerDown(event);
  onDown.Raise();
}

void HoldButton::OnPointerUp(const engine::PointerEvent& event) {
  RippleButton::OnPointerUp(event);
  onUp.Raise();
}
