#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

/// A hidden button that takes several taps within a second.
class TapTapButton : public engine::Component, public engine::IPointerHandler {
public:
  static void Register(engine::Registry& types);

  void OnPointerClick(const engine::PointerEvent&) override;

  engine::Callbacks<> onClick;

private:
  int rate = 5;
  int count = 0;
  double stamp = 0;  ///< When the series began, by the device's clock.
};
