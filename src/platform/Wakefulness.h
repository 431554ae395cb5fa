#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/SystemSleep.h"

namespace platform {

/// Whether the game should be running: not while its window is minimised, nor while the machine sleeps, as
/// a phone pauses a game when its screen goes off. The machine's sleep is known in two ways. Where the
/// system announces it, the game is paused before it, and the sleep waits for that pause to save. Where it
/// does not, or the process was merely stopped, the sleep shows afterwards as a jump of the clock between
/// two frames; the game is then paused as of the last frame and resumed now, so that the time away counts
/// as it does after a minimised window. Pauses and resumes strictly alternate whichever way it is told.
class Wakefulness {
public:
  /// A longer jump between the starts of two frames is a sleep. The longest frame that the game itself
  /// takes, the one that builds the city, is well short of it even under the sanitizers; and a stop this
  /// short would earn nothing, as the offline income starts at two minutes.
  static constexpr double LongestFrameGap = 5;

  /// Reads the current platform's clock. Without `system` only the gap rule holds.
  explicit Wakefulness(std::unique_ptr<SystemSleep> system = nullptr);

  /// Once a frame, at its start. Calls `setPaused` for each change, then tells whether the game is paused.
  bool Look(bool minimised, const std::function<void(bool paused)>& setPaused);

private:
  struct Reading {
    std::int64_t utcMicroseconds;
    double monotonic;
  };

  std::unique_ptr<SystemSleep> system;
  std::optional<Reading> lastFrame;
  bool sleeping = false;  ///< The system has said that it is about to sleep, and has not yet woken.
  bool paused = false;    ///< As the game was last told.
};

}  // namespace platform
