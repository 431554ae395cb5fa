/*
 * Measures the distance between two tick counts and turns durations in seconds into countdown
 * texts, by way of `TimeSpan`.
 */
#include "core/time/TimeUtils.h"

#include "core/localisation/T.h"
#include "engine/format/Format.h"

using engine::Format;

namespace {

// Folds days into hours, so 90,000 s give 25 rather than 1.
int WholeHours(TimeSpan span) { return span.Days() * 24 + span.Hours(); }

}  // namespace

double TimeUtils::TimespanSeconds(std::int64_t ticks, std::int64_t lastTicks) {
  return TicksToSeconds(ticks - lastTicks);
}

double TimeUtils::TimespanHours(std::int64_t ticks, std::int64_t lastTicks) {
  return TimespanSeconds(ticks, lastTicks) / 3600;
}

std::string TimeUtils::FormatTimeSpan(double seconds) {
  const auto span = TimeSpan::FromSeconds(seconds);
  // Below one hour the hours are left out: 3,599 s give "59:59" and 3,600 s "01:00:00".
  if (WholeHours(span) <= 0) return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return Format("{0:00}:{1:00}:{2:00}", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string TimeUtils::FormatTimeSpanExcludeSecond(double seconds) {
  return FormatTimeExcludeSecond(seconds, "h", "min");
}

std::string TimeUtils::FormatTimeSpanInShop(double seconds) {
  const auto span = TimeSpan::FromSeconds(seconds);
  const int hours = WholeHours(span);
  std::string minutes = Format("{0:0}{1}", span.Minutes(), T::_("Time/Minute"));
  if (hours <= 0) return minutes;
  // Zero minutes are dropped beside hours, so 7,200 s show just the 2 hours, whereas a span under
  // a minute shows 0 minutes.
  return Format("{0:0}{1}{2}", hours, T::_(hours == 1 ? "Time/Hour" : "Time/Hours"),
                span.Minutes() > 0 ? minutes : "");
}

std::string TimeUtils::FormatTimeExcludeSecond(double seconds, std::string_view hourFormat,
                                               std::string_view minuteFormat) {
  const auto span = TimeSpan::FromSeconds(seconds);
  // Takes `Hours()` and not `WholeHours`, so 90,000 s give 1 hour, and 86,400 s fall into the
  // minutes-only form as 00.
  if (span.Hours() <= 0) return Format("{0:00}{1}", span.Minutes(), minuteFormat);
  return Format("{0:00}{2}:{1:00}{3}", span.Hours(), span.Minutes(), hourFormat, minuteFormat);
}
