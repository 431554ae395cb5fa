/*
 * Reads the time from the platform's current clock, so that a clock put in its place is followed
 * here too, and converts UTC times to and from text.
 */
#include "publisher_sdk/Timestamps.h"

#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Tessaly::Sdk {
namespace {

std::optional<UtcTime> ParseTime(const std::string& text, const char* pattern) {
  std::tm fields{};
  // `strptime` ignores what follows the pattern, so a round-trip text loses its fraction and its
  // `Z` here.
  if (!strptime(text.c_str(), pattern, &fields)) return std::nullopt;
  // `timegm` takes the fields as UTC, where `mktime` would apply the local zone.
  return UtcTime(std::chrono::seconds(timegm(&fields)));
}

}  // namespace

UtcTime UtcNow() { return UtcTime(std::chrono::microseconds(platform::Current().clock->UtcMicroseconds())); }

double MonotonicSeconds() { return platform::Current().clock->Monotonic(); }

double SecondsBetween(UtcTime from, UtcTime to) { return std::chrono::duration<double>(to - from).count(); }

std::string RoundTripText(UtcTime time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  // Microseconds fill six digits and the literal 0 makes the seventh: 123456 becomes `.1234560`.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<UtcTime> ParseRoundTrip(const std::string& text) {
  return ParseTime(text, "%Y-%m-%dT%H:%M:%S");
}

std::optional<UtcTime> ParseHttpDate(const std::string& text) {
  return ParseTime(text, "%a, %d %b %Y %H:%M:%S GMT");
}

std::string ZoneOffsetText() {
  const platform::Clock& clock = *platform::Current().clock;
  const int offset = clock.ZoneOffset(clock.UtcMicroseconds() / 1'000'000);
  // The sign is split off first, as the remainders would be negative too: -12600 gives 12600, then
  // 3, 210 % 60 = 30 and 0, so `-03:30:00`.
  const int size = std::abs(offset);
  return fmt::format("{}{:02}:{:02}:{:02}", offset < 0 ? "-" : "", size / 3600, size / 60 % 60, size % 60);
}

}  // namespace Tessaly::Sdk
