/*
 * Builds spans from seconds and prints them.
 */
#include "core/time/TimeSpan.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers/Conversions.h"
#include "engine/format/Format.h"

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr std::int64_t Longest = TicksPerDay * 365 * 10'000;
  // Two spans at the limit add up to about 6.3e18 ticks, below the 64-bit maximum of 9.2e18.
  return {std::clamp(Truncate<std::int64_t>(seconds * TicksPerSecond), -Longest, Longest)};
}

std::string TimeSpan::ToString(std::string_view) const {
  // The sign is written once, and the parts without it: -15,000,000 ticks give
  // "-00:00:01.5000000".
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += engine::Format("{0}.", std::abs(Days()));
  text += engine::Format("{0:00}:{1:00}:{2:00}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const auto fraction = std::abs(ticks % TicksPerSecond)) text += engine::Format(".{0:D7}", fraction);
  return text;
}
