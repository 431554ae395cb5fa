/*
 * Turns a number of seconds into localised text for bindings. Setting the time raises a change, so
 * that whatever is bound can read the text again.
 */
#include "ui/widgets/TimeFormatter.h"

#include <cmath>

#include "core/localisation/T.h"
#include "core/time/TimeUtils.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void TimeFormatter::Register(engine::Registry& types) {
  types.Class<TimeFormatter, engine::Component, IDataProvider>("TimeFormatter")
      .Property("Remaining", &TimeFormatter::Remaining, &TimeFormatter::SetRemaining)
      .Property("Text", &TimeFormatter::Text)
      .Property("Days", &TimeFormatter::Days)
      .Property("Day", &TimeFormatter::Day)
      .Property("Hours", &TimeFormatter::Hours)
      .Property("Hour", &TimeFormatter::Hour);
}

void TimeFormatter::SetRemaining(double value) {
  remaining = value;
  RaiseChanged();
}

std::string TimeFormatter::Text() const {
  constexpr double secondsPerDay = 86'400;
  // Part days are dropped: 90,000 seconds count as 1 day and take the singular, while 172,800
  // count as 2. At 86,399 or below, negative values included, the countdown is used.
  const double days = std::floor(remaining / secondsPerDay);
  if (days <= 0) return TimeUtils::FormatTimeSpan(remaining);
  // The translated string is itself the format, so it needs a place for the number.
  return engine::Format(days == 1 ? Day() : Days(), days);
}

std::string TimeFormatter::Days() { return T::_("Time/X Days"); }
std::string TimeFormatter::Day() { return T::_("Time/X Day"); }
std::string TimeFormatter::Hours() { return T::_("Time/X Hours"); }
std::string TimeFormatter::Hour() { return T::_("Time/X Hour"); }
