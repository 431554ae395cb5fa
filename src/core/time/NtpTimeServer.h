#pragma once

#include "core/time/DateTime.h"
#include "engine/routines/Routine.h"

namespace Pellum {

/// A clock that the player cannot set.
class ITimeServer {
public:
  virtual ~ITimeServer() = default;

  /// UTC, or a time in the year 1 when the server cannot be had. It never holds up a frame.
  virtual engine::Task<DateTime> GetTime() = 0;
  /// False when the game runs without a server on purpose, which is no error.
  virtual bool IsSet() const = 0;
};

/// Asks the SNTP server that the settings "time.server" and "time.port" name.
class NtpTimeServer final : public ITimeServer {
public:
  static constexpr char NtpServer[] = "pool.ntp.org";
  static constexpr int Timeout = 3000;  ///< Milliseconds, for finding the server and again for its answer.

  engine::Task<DateTime> GetTime() override;
  bool IsSet() const override;
};

}  // namespace Pellum
