/*
 * Tests whether a touch lies on the interface, either for the current finger or for a given touch
 * event.
 */
#pragma once

#include <algorithm>

#include "engine/scene/Input.h"
#include "engine/widgets/WidgetInput.h"

/// Keeps touches on the interface from reaching the city.
struct InputUtils {
  using Touch = platform::InputEvent;

  static bool IsPointerOverUI() {
    return engine::WidgetInput::IsOverInterface(engine::Input::Finger().position);
  }

  static bool PointerOverNothing(const Touch& touch) {
    return !engine::WidgetInput::IsOverInterface({touch.x, touch.y});
  }
  static bool PointerOverNothing(const Touch& touch, Touch::Kind phase) {
    // The kind is compared first, so the interface is searched only for touches of the right
    // phase.
    return touch.kind == phase && PointerOverNothing(touch);
  }
  static bool PointerOverNothing(Touch::Kind phase) {
    // One matching touch off the interface is enough, even if others are on it; without events the
    // answer is false.
    return std::ranges::any_of(engine::Input::Events(),
                               [phase](const Touch& touch) { return PointerOverNothing(touch, phase); });
  }
  // Judged by the finger's current position, not by where the press began.
  static bool PointerHoldOverNothing() { return engine::Input::Finger().held && !IsPointerOverUI(); }
  static bool PointerUpOverNothing() { return engine::Input::Finger().released && !IsPointerOverUI(); }
};
