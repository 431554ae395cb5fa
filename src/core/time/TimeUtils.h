#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"

/// The device clock counted from 1970, which is the scale of every stored time, and the countdown texts.
/// Unless a name says UTC the count is of *local* time, so days turn at the player's midnight.
class TimeUtils {
public:
  static constexpr DateTime Epoch{621'355'968'000'000'000};
  static constexpr DateTime EpochUtc = Epoch;

  static std::int64_t CurrentTicks() { return DateTimeToTicks(DateTime::Now()); }
  static std::int64_t CurrentTicksUtc() { return DateTimeToTicks(DateTime::UtcNow()); }
  static double CurrentSeconds() { return TicksToSeconds(CurrentTicks()); }
  static double CurrentSecondsUtc() { return TicksToSeconds(CurrentTicksUtc()); }
  static std::int64_t CurrentDays() { return CurrentTicks() / TimeSpan::TicksPerDay; }

  static double TicksToSeconds(std::int64_t ticks) { return TimeSpan{ticks}.TotalSeconds(); }
  static std::int64_t SecondsToTicks(double seconds) { return TimeSpan::FromSeconds(seconds).ticks; }
  /// Takes the ticks as UTC and gives local time.
  static DateTime TicksToDateTime(std::int64_t ticks) { return (Epoch + TimeSpan{ticks}).ToLocalTime(); }
  static DateTime SecondsToDateTime(double seconds) { return Epoch.AddSeconds(seconds); }
  static std::int64_t DateTimeToTicks(DateTime time) { return (time - Epoch).ticks; }
  static double DateTimeToSeconds(DateTime time) { return (time - Epoch).TotalSeconds(); }
  static double TimespanSeconds(std::int64_t ticks, std::int64_t lastTicks);
  static double TimespanHours(std::int64_t ticks, std::int64_t lastTicks);

  /// "00:59" or "25:01:01".
  static std::string FormatTimeSpan(double seconds);
  /// "05min" or "01h:01min". Whole days are dropped.
  static std::string FormatTimeSpanExcludeSecond(double seconds);
  /// Hours and minutes in the player's language.
  static std::string FormatTimeSpanInShop(double seconds);
  /// Like `FormatTimeSpanExcludeSecond`, with the caller's words for the units.
  static std::string FormatTimeExcludeSecond(double seconds, std::string_view hourFormat,
                                             std::string_view minuteFormat);
};
