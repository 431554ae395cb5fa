#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

/// A date and time of day with no zone attached, in ticks since 0001-01-01.
struct DateTime {
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads "yyyy-MM-dd", optionally followed by a blank or a T and "HH:mm:ss".
  static std::optional<DateTime> TryParse(std::string_view text);

  /// The device's wall clock, as it reads in the player's zone.
  static DateTime Now();
  static DateTime UtcNow();
  /// Takes this as UTC.
  DateTime ToLocalTime() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
  /// The midnight that began this day.
  DateTime Date() const { return {ticks - TimeOfDay().ticks}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  /// Stops at the ends of the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }

  /// Fills in `yyyy`, `MM`, `dd`, `HH`, `mm` and `ss`.
  std::string ToString(std::string_view format = {}) const;

  auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;
};
