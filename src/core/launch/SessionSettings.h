#pragma once

#include <utility>

/// Flags that last for one process.
struct SessionSettings {
  /// Gives its first value once, and the opposite ever after.
  struct Trigger {
    bool Use() { return std::exchange(triggered, true) ? !value : value; }

    bool value = false;
    bool triggered = false;
  };

  /// From a prestige until the reloaded city has been shown.
  static inline bool JustPrestiged = false;
  static inline bool AppPausedByAds = false;
};
