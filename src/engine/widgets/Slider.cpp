/*
 * Turns a pointer position into a number and shows that number as a filled share and a handle
 * position. Dragging and SetRange both go through SetValue, which rounds, clamps, stores, redraws
 * and only then tells the listeners.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"

namespace engine {

void Slider::Register(Registry& types) {
  types.Class<Slider, Control>("engine.Slider")
      .Field("value", &Slider::value)
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onChanged", &Slider::onChanged)
      .Property("Value", &Slider::GetValue, &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
  const float allowed = std::max(min, std::min(wholeNumbers ? std::round(wanted) : wanted, max));
  if (allowed == value) return;
  value = allowed;
  Show();
  onChanged.Raise(value);
}

void Slider::SetRange(float lowest, float highest) {
  min = lowest;
  max = highest;
  // SetValue returns early when the old value still fits, yet its share of the new range has
  // changed, hence the Show that follows.
  SetValue(value);
  Show();
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const Rect rect = GetFrame().LocalRect();
  const float grip = handle ? handle->Width() : 0;
  const float travel = rect.Size().x - grip;
  if (!Interactable() || travel <= 0) return;
  // The handle's middle travels the width less one grip: with a width of 200 and a grip of 20, a
  // pointer 100 from the left gives (100 - 10) / 180 = 0.5.
  SetValue(Lerp(min, max, (GetFrame().FromScreen(pointer.position).x - rect.min.x - grip / 2) / travel));
}

void Slider::Show() {
  const float share = max > min ? Clamp01((value - min) / (max - min)) : 0;
  if (fill) fill->SetFill(share);
  if (handle) handle->SetAnchor({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace engine
