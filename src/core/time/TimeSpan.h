#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A length of time, in ticks of 100 ns. The parts of a negative span are negative.
struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  /// Truncates to whole ticks, and stops at ten thousand years so that sums of spans cannot overflow.
  static TimeSpan FromSeconds(double seconds);

  int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

  /// Always the constant form, "c": `[-][d.]hh:mm:ss[.fffffff]`.
  std::string ToString(std::string_view format = "c") const;

  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};
