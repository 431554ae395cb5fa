/*
 * Builds the log lines and passes them to the platform's log at three levels. Log, Warn and Err
 * test IsEnabled first, so a silent log formats no text and reads no clock.
 */
#include "core/wex/CLog.h"

#include "core/time/DateTime.h"
#include "engine/format/Format.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace wex {
namespace {

/// `TIME_FORMAT`: on the twelve-hour clock, with as many of the milliseconds' digits as count.
std::string TimeText() {
  const TimeSpan now = DateTime::Now().TimeOfDay();
  // Whole milliseconds within the minute: cutting the rest off keeps 59.9996 seconds at 59.999
  // instead of rounding it to 60.
  const auto milliseconds = now.ticks % TimeSpan::TicksPerMinute / TimeSpan::TicksPerMillisecond;
  const double seconds = static_cast<double>(milliseconds) / 1000;
  // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
  return engine::Format("{0:00}:{1:00}:{2:00.###}", (now.Hours() + 11) % 12 + 1, now.Minutes(), seconds);
}

}  // namespace

void CLog::SetEnabledDeviceLog(bool enabled) {
  enabledDeviceLog = enabled;
  // This overrides an earlier SetEnableLog(false), even when `enabled` is false.
  SetEnableLog(true);
}

std::string CLog::FullMessage(Text tag, Text message) {
  std::string line = "WEX>";
  if (!tag.empty()) line.append(tag).append(">");
  if (includeTime) line.append(TimeText()).append(">");
  return line.append(message);
}

void CLog::Log(Text tag, Text message) {
  if (IsEnabled()) platform::log::Info(FullMessage(tag, message));
}

void CLog::Warn(Text tag, Text message) {
  if (IsEnabled()) platform::log::Warning(FullMessage(tag, message));
}

void CLog::Err(Text tag, Text message) {
  if (IsEnabled()) platform::log::Error(FullMessage(tag, message));
}

CLog::Text CLog::TagOf(const engine::Object& sender) { return sender.GetType().ShortName(); }

}  // namespace wex
