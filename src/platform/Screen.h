#pragma once

namespace platform {

/// The surface the game is drawn on, in pixels.
struct Screen {
  int width = 540;
  int height = 960;
  float dpi = 240;           ///< Of a phone showing as many pixels as the window does.
  int frameRate = 60;        ///< The most frames a second.
  bool wantsTyping = false;  ///< Set while a text field has the focus.
};

}  // namespace platform
