#pragma once

#include <memory>
#include <optional>

namespace platform {

/// Word from the system that the machine is about to sleep, or has woken. Listening never waits.
class SystemSleep {
public:
  virtual ~SystemSleep() = default;

  /// The next notice since the last look, oldest first: true for "about to sleep", false for "awake again".
  virtual std::optional<bool> Next() = 0;
  /// The game is paused and saved: the machine may go to sleep now.
  virtual void Allow() = 0;

  /// Listens on the system bus, and holds each sleep back until `Allow`, for as long as the system lets it.
  /// Where there is no bus to listen on, logs one line and gives none.
  static std::unique_ptr<SystemSleep> Listen();
};

}  // namespace platform
