#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/widgets/Control.h"

namespace engine {

/// A switch that shows one of two objects.
class Toggle : public Control {
public:
  static void Register(Registry& types);

  bool IsOn() const { return isOn; }
  /// Raises `onChanged` when it is a change.
  void SetOn(bool value);
  /// Raises nothing: for showing a stored state.
  void Show(bool value);

  void OnPointerClick(const PointerEvent&) override;

  Callbacks<bool> onChanged;

private:
  void OnEnable() override { Show(isOn); }

  bool isOn = false;
  Handle<SceneObject> whenOn;
  Handle<SceneObject> whenOff;
};

}  // namespace engine
