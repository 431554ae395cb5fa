/*
 * Darkens the graphic during a press and raises `onClick` on a click, with `restingColor` set only
 * while a colour waits to be restored.
 */
#include "engine/widgets/Button.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Graphic.h"

namespace engine {

void Button::Register(Registry& types) {
  types.Class<Button, Control>("engine.Button").Field("onClick", &Button::onClick);
}

void Button::OnPointerDown(const PointerEvent&) {
  auto* graphic = Owner().Get<Graphic>();
  // A second press before release must not take the darkened colour for the resting one.
  if (!graphic || !Interactable() || restingColor) return;
  restingColor = graphic->GetColor();
  graphic->SetColor(*restingColor * Color{0.85f, 0.85f, 0.85f, 1});
}

void Button::OnPointerClick(const PointerEvent&) {
  if (Interactable()) onClick.Raise();
}

void Button::Release() {
  if (auto* graphic = Owner().Get<Graphic>(); graphic && restingColor) graphic->SetColor(*restingColor);
  restingColor.reset();
}

}  // namespace engine
