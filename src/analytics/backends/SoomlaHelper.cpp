/*
 * Reads the key for the ad quality SDK from the platform settings and hands it over at start-up,
 * so those settings must be in place before Initialize runs.
 */
#include "analytics/backends/SoomlaHelper.h"

#include "core/logging/Logger.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/AnalyticsSdks.h"

std::string SoomlaHelper::Key() {
  return platform::Current().settings->Text("adQuality.key", "7b1e4f90-2ac8-4d5e-9f31-c6a27b8e5d04");
}

std::string SoomlaHelper::Secret() { return platform::Current().settings->Text("adQuality.secret", ""); }

void SoomlaHelper::Initialize() {
  Logger::Log<SoomlaHelper>("Initializing...");
  standins::AdQualitySdk::Initialize(Key(), false, "error");
}
