#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/InputEvent.h"
#include "platform/Screen.h"

union SDL_Event;

namespace platform {

/// Turns the mouse, the touch screen and the keyboard into a phone's input.
class InputTranslator {
public:
  /// `pixelsPerPoint` is above 1 on a high-DPI display, where the mouse is not measured in pixels.
  std::optional<InputEvent> Translate(const SDL_Event& event, const Screen& screen, float pixelsPerPoint);

private:
  std::optional<InputEvent> Touch(const SDL_Event& event, const Screen& screen);

  std::map<std::int64_t, int> fingers;  ///< The system's id of each finger that is down, and ours.
};

}  // namespace platform
