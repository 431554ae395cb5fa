/*
 * Follows one level at a time from its start to its end and sends the matching analytics events.
 * The OnLevel functions hold the state: a start sets trackingLevel and zeroes levelPlayedTime,
 * Update adds to the time, and an end sends its event before StopTracking clears the id. The
 * LogLevel functions only send and leave that state alone. Calls that do not fit the tracked level
 * are logged as errors, but they are still carried out.
 */
#include "analytics/hub/AnalyticsHub.h"

namespace {

std::optional<std::string> trackingLevel;
// Keeps its value after a level ends; the next start clears it.
float levelPlayedTime = 0;

}  // namespace

void AnalyticsHub::Update(float seconds) {
  if (trackingLevel) levelPlayedTime += seconds;
}

void AnalyticsHub::LogLevel(Text name, Text levelId, std::optional<float> value,
                            const EventParameters& params, ClientFlags mask) {
  LogEvent(mask, name, value, params.With({{"level", levelId}}));
}

void AnalyticsHub::LogLevelStart(Text levelId, const EventParameters& params, ClientFlags mask) {
  LogLevel("Level Started", levelId, {}, params, mask);
}

void AnalyticsHub::LogLevelInterupted(Text levelId, const EventParameters& params, ClientFlags mask) {
  LogLevel("Level Interupted", levelId, {}, params, mask);
}

void AnalyticsHub::LogLevelFailed(Text levelId, const EventParameters& params, ClientFlags mask) {
  LogLevel("Level Failed", levelId, {}, params, mask);
}

void AnalyticsHub::LogLevelAchieved(Text levelId, float playTime, const EventParameters& params,
                                    ClientFlags mask) {
  LogLevel("Level Achieved", levelId, playTime, params, mask);
}

void AnalyticsHub::StopTracking(std::string_view tag, Text levelId) {
  // An empty optional differs from every id, so an end without a start is logged too.
  if (trackingLevel != levelId)
    Error(tag, "Currently Tracking {0}, while passed {1}", trackingLevel, levelId);
  trackingLevel.reset();
}

void AnalyticsHub::OnLevelStarted(Text levelId, const EventParameters& params, ClientFlags mask) {
  Log("OnLevelStarted", "{0}", levelId);
  // Starting the tracked level again is no error: its time just begins anew at zero.
  if (trackingLevel && trackingLevel != levelId) {
    Error("Analytics.OnLevelStarted", "Currently tracking {0}, while {1} starts", trackingLevel, levelId);
  }
  // An empty id sends no start event, but it is tracked and its time is counted.
  if (!levelId.empty()) LogLevelStart(levelId, params, mask);
  trackingLevel = levelId;
  levelPlayedTime = 0;
}

void AnalyticsHub::OnLevelInterupted(Text levelId, const EventParameters& params, ClientFlags mask) {
  LogLevelInterupted(levelId, params, mask);
  StopTracking("Analytics.OnLevelInterupted", levelId);
}

void AnalyticsHub::OnLevelFailed(Text levelId, const EventParameters& params, ClientFlags mask) {
  LogLevelFailed(levelId, params, mask);
  StopTracking("Analytics.OnLevelFailed", levelId);
}

void AnalyticsHub::OnLevelPassed(Text levelId, const EventParameters& params, ClientFlags mask) {
  Log("OnLevelPassed", "{0}, play time {1}", levelId, levelPlayedTime);
  // The time is the sum of what Update was given: three calls with 0.5 report 1.5.
  LogLevelAchieved(levelId, levelPlayedTime, params, mask);
  StopTracking("Analytics.OnLevelPassed", levelId);
}

void AnalyticsHub::OnLevelStarted(const ILevel& level, const EventParameters& params, ClientFlags mask) {
  OnLevelStarted(level.AnalyticsID(), params, mask);
  LogProgress(ProgressStatus::Start, level);
}

// An interruption has no LogProgress call, unlike a start, a failure or a pass.
void AnalyticsHub::OnLevelInterupted(const ILevel& level, const EventParameters& params, ClientFlags mask) {
  OnLevelInterupted(level.AnalyticsID(), params, mask);
}

void AnalyticsHub::OnLevelFailed(const ILevel& level, const EventParameters& params, ClientFlags mask) {
  OnLevelFailed(level.AnalyticsID(), params, mask);
  LogProgress(ProgressStatus::Fail, level);
}

void AnalyticsHub::OnLevelPassed(const ILevel& level, const EventParameters& params, ClientFlags mask) {
  OnLevelPassed(level.AnalyticsID(), params, mask);
  LogProgress(ProgressStatus::Complete, level);
}
