/*
 * Reads split-test variants from two remote services and turns text that doesn't parse as a number
 * into -1. One service is asked through its SDK on each call. The other must be initialized first,
 * which passes on the defaults and starts a fetch; only the end of that fetch makes it ready.
 */
#include "analytics/splittests/RemoteVariants.h"

#include "core/logging/Logger.h"
#include "engine/format/Parse.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/AttributionSdk.h"

namespace {

// The line break goes before each pair but the first, so a/1 and b/2 joined by "=" give "a=1" and
// "b=2" on two lines with none left over.
std::string Lines(const standins::Parameters& pairs, std::string_view between) {
  std::string lines;
  for (const auto& [name, value] : pairs)
    lines += engine::Format("{0}{1}{2}{3}", lines.empty() ? "" : "\n", name, between, value);
  return lines;
}

}  // namespace

GamaAnalyticsRemoteConfig& GamaAnalyticsRemoteConfig::Instance() {
  static GamaAnalyticsRemoteConfig config;
  return config;
}

int GamaAnalyticsRemoteConfig::GetVariant(const std::string& testName) const {
  const std::string value = standins::GameStatisticsSdk::RemoteValue(testName);
  Logger::Log<GamaAnalyticsRemoteConfig>("{0} => {1}", testName, value);
  return engine::TryParse<int>(value).value_or(-1);
}

ProbaHelper& ProbaHelper::Instance() {
  static ProbaHelper helper;
  return helper;
}

void ProbaHelper::Initialize(const standins::Parameters& defaults) {
  TimerLogger::Log("The A/B service starts");
  Logger::Log<ProbaHelper>("Init with defaults: {0}", Lines(defaults, "="));
  const platform::Settings& settings = *platform::Current().settings;
  const std::string install = standins::AttributionSdk::DeviceId();
  standins::ExperimentSdk::Initialize(settings.Text("experiments.token", "9D17E6A0B58F4C2D7E91A3F06B2C8D45"),
                                      settings.Text("experiments.appId"), install, install, defaults);
  FetchData();
}

void ProbaHelper::FetchData() {
  // Clears an old failure but leaves `ready` alone, so readiness from an earlier fetch stands
  // until the new one ends.
  failed = false;
  standins::ExperimentSdk::Fetch([this](const std::optional<std::string>& error) {
    ready = true;
    failed = error.has_value();
    TimerLogger::Log(failed ? "The A/B service has failed" : "The A/B service has started");
    if (failed) return Logger::Error<ProbaHelper>("Fetching failed: {0}", *error);
    Logger::Log<ProbaHelper>("Ready. Values:\n{0}", Lines(Values(), " = "));
  });
}

int ProbaHelper::GetVariant(const std::string& testName) const {
  for (const auto& [name, value] : Values()) {
    // After a failed fetch nothing matches, whatever Values() still holds, and the result is -1.
    if (!failed && name == testName) return engine::TryParse<int>(value).value_or(-1);
  }
  return -1;
}
