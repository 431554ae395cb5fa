#pragma once

#include "engine/scene/Input.h"
#include "engine/widgets/WidgetInput.h"

/// Keeps touches on the interface from reaching the city.
// Incomplete: only the test that the game itself uses.
struct InputUtils {
  static bool IsPointerOverUI() {
    return engine::WidgetInput::IsOverInterface(engine::Input::Finger().position);
  }
};
