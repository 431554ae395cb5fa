#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Tessaly::Sdk {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// For stamping events. The player can set this clock back, so intervals use `MonotonicSeconds`.
UtcTime UtcNow();
double MonotonicSeconds();
double SecondsBetween(UtcTime from, UtcTime to);

/// 2024-05-01T12:34:56.1234560Z
std::string RoundTripText(UtcTime time);
/// To the whole second.
std::optional<UtcTime> ParseRoundTrip(const std::string& text);
/// Wed, 01 May 2024 12:34:56 GMT
std::optional<UtcTime> ParseHttpDate(const std::string& text);

/// How far local time is ahead of UTC now: 05:30:00, -03:00:00.
std::string ZoneOffsetText();

}  // namespace Tessaly::Sdk
