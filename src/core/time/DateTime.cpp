/*
 * Converts between a count of 100 ns ticks and calendar dates, with `std::chrono` doing the
 * calendar work. Sums go through `operator+`, which holds results within the years 1 to 9999.
 * Parsing goes full circle, from text through `Of` to ticks and back through `ToString`, and
 * accepts what comes out unchanged. The platform clock supplies UTC, and local time is that plus
 * the zone's offset.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/time/TimeUtils.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/Parse.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t LastTick =
    (chrono::sys_days(chrono::year(10'000) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

chrono::year_month_day CalendarDate(DateTime time) {
  return FirstDay + chrono::days(time.ticks / TimeSpan::TicksPerDay);
}

}  // namespace

// Ranges are not checked, and excess carries over: hour 25 becomes 01:00 on the next day.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  const auto days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
  const std::int64_t seconds = ((days.count() * 24 + hour) * 60 + minute) * 60 + second;
  return DateTime() + TimeSpan{seconds * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  std::string full(text);
  std::ranges::replace(full, 'T', ' ');
  if (full.size() == 10) full += " 00:00:00";
  if (full.size() != 19) return std::nullopt;

  const auto part = [&](int at, int length) {
    return engine::TryParse<int>(full.substr(at, length)).value_or(0);
  };
  const DateTime time = Of(part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2));
  // `Of` carries impossible dates over, so the round trip exposes them: "2023-02-30" prints as
  // "2023-03-02 00:00:00" and is refused.
  return time.ToString() == full ? std::optional(time) : std::nullopt;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  constexpr std::int64_t TicksPerMicrosecond = 10;
  return TimeUtils::Epoch + TimeSpan{platform::Current().clock->UtcMicroseconds() * TicksPerMicrosecond};
}

DateTime DateTime::ToLocalTime() const {
  const std::int64_t utcSeconds = (*this - TimeUtils::Epoch).ticks / TimeSpan::TicksPerSecond;
  return AddSeconds(platform::Current().clock->ZoneOffset(utcSeconds));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is cut before it is added, so that the sum can neither overflow nor leave the range 0
  // to `LastTick`.
  return {ticks + std::clamp(span.ticks, -ticks, LastTick - ticks)};
}

std::string DateTime::ToString(std::string_view format) const {
  std::string text(format.empty() ? "yyyy-MM-dd HH:mm:ss" : format);
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                    {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  // Marks are case-sensitive, `MM` for the month and `mm` for the minute, and just the first of
  // each is filled in.
  for (const auto& [mark, number] : parts) {
    if (const auto at = text.find(mark); at != text.npos) {
      text.replace(at, mark.size(), engine::FormatNumber(number, std::string(mark.size(), '0')));
    }
  }
  return text;
}
