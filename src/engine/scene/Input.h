#pragma once

#include <span>

#include "engine/math/Math.h"
#include "platform/InputEvent.h"

namespace engine {

/// What the player did in this frame. Only the first finger counts, and a frame holds at most one
/// press, release or back key: the rest wait their turn, so even the quickest click spans two frames.
class Input {
public:
  struct Pointer {
    Vec2 position{0};  ///< Pixels from the bottom left.
    Vec2 delta{0};
    bool pressed = false;  ///< In this frame.
    bool held = false;
    bool released = false;  ///< In this frame.
  };

  static void Push(platform::InputEvent event);

  static std::span<const platform::InputEvent> Events();
  static const Pointer& Finger();
  static bool KeyPressed(platform::Key key);
  /// Hides this frame's press of a key from whoever asks later.
  static void ConsumeKey(platform::Key key);

private:
  friend class World;
  static void BeginFrame();
};

}  // namespace engine
