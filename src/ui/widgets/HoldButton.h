#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/widgets/RippleButton.h"

/// A button that also says when it is pressed and let go.
class HoldButton : public RippleButton {
public:
  static void Register(engine::Registry& types);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  engine::Callbacks<> onDown;
  engine::Callbacks<> onUp;
};
