#pragma once

#include <cstdint>

namespace platform {

/// The wall clock, its time zone, and a second clock that nobody can set.
class Clock {
public:
  virtual ~Clock() = default;

  /// Since 1970-01-01 UTC. The player can move it either way.
  virtual std::int64_t UtcMicroseconds() const = 0;
  double UtcSeconds() const { return static_cast<double>(UtcMicroseconds()) / 1e6; }

  /// Seconds by which local time is ahead of UTC at the given instant.
  virtual int ZoneOffset(std::int64_t utcSeconds) const = 0;

  /// Seconds since the machine started. Never goes back, and runs on while the game is paused.
  virtual double Monotonic() const = 0;
};

class SystemClock final : public Clock {
public:
  std::int64_t UtcMicroseconds() const override;
  int ZoneOffset(std::int64_t utcSeconds) const override;
  double Monotonic() const override;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
  static constexpr std::int64_t DefaultStart = 1'780'308'000;  ///< 2026-06-01 10:00 UTC: no season is on.

  std::int64_t UtcMicroseconds() const override;
  int ZoneOffset(std::int64_t) const override { return zoneOffset; }
  double Monotonic() const override;

  /// Lets time pass on both clocks.
  void Advance(double seconds);
  /// Moves the wall clock alone, as a player would in the system's settings.
  void ShiftWall(double seconds);
  void SetUtcSeconds(double seconds);
  void SetZoneOffset(int seconds) { zoneOffset = seconds; }

private:
  std::int64_t wallAtStart = DefaultStart * 1'000'000;  ///< Microseconds.
  std::int64_t elapsed = 0;                             ///< Nanoseconds, so that sixtieths do not drift.
  int zoneOffset = 0;
};

}  // namespace platform
