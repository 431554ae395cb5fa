#pragma once

#include <memory>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Screen.h"

namespace platform {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
  enum class Mode {
    Visible,
    Offscreen,  ///< Needs no display; for pictures and tests.
  };

  /// What has happened since the last look.
  struct News {
    std::vector<InputEvent> input;
    bool closed = false;  ///< By the player, SIGTERM, SIGINT or a hang-up.
  };

  /// Throws, with a line for the player, when there is no display or no GL.
  Window(Mode mode, int width, int height);
  ~Window();

  /// Takes the events, and brings `screen` and the keyboard into line with each other.
  News Poll(Screen& screen);
  bool Minimised() const;
  /// Shows the frame just drawn.
  void Present();

private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace platform
