#pragma once

#include <functional>

namespace platform {

/// What must be done before the process ends with its display, for as long as this lives: when the X
/// connection breaks, or another program destroys the window, nothing drawn can be trusted any more, and the
/// game has a few seconds to save before it exits.
class LastWords {
public:
  explicit LastWords(std::function<void()> words);
  ~LastWords();
  LastWords(const LastWords&) = delete;
  LastWords& operator=(const LastWords&) = delete;
};

/// Hears the display's end from Xlib, which would print a line and exit unsaved: logs why, says the last
/// words and exits with 0; with 1 if the last words themselves meet the display's end. Once a process, after
/// the window is made.
void WatchDisplay();

}  // namespace platform
