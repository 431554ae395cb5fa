/*
 * Keeps an on or off state and shows it by activating one object and deactivating the other.
 */
#include "engine/widgets/Toggle.h"

#include "engine/reflection/Registry.h"

namespace engine {

void Toggle::Register(Registry& types) {
  types.Class<Toggle, Control>("engine.Toggle")
      .Field("isOn", &Toggle::isOn)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Field("onChanged", &Toggle::onChanged)
      .Property("IsOn", &Toggle::IsOn, &Toggle::SetOn)
      .Method("Show", &Toggle::Show);
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  // The state changes before the listeners hear of it, so one that sets the same value again stops
  // at the check above.
  Show(value);
  onChanged.Raise(value);
}

void Toggle::Show(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Interactable()) SetOn(!isOn);
}

}  // namespace engine
