#pragma once

#include <string>

namespace platform {

enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };

/// One thing the player did. Events are queued, as a click's down and up can fall within one frame.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

  Kind kind = Kind::PointerMove;
  float x = 0;      ///< Pixels from the left of the screen.
  float y = 0;      ///< Pixels from the bottom of the screen.
  int finger = 0;   ///< 0 is the mouse or the first finger down.
  float wheel = 0;  ///< Notches, positive away from the player.
  Key key = Key::None;
  std::string text;  ///< Typed or pasted, in UTF-8.
};

}  // namespace platform
