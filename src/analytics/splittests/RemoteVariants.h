#pragma once

#include "analytics/splittests/Splittest.h"
#include "standins/analytics/AnalyticsSdks.h"

// Two services that could assign variants. The game asks neither: its tests roll for themselves.

/// The game-analytics SDK's remote configuration.
class GamaAnalyticsRemoteConfig : public ISplittestRemoteConfig {
public:
  static GamaAnalyticsRemoteConfig& Instance();

  bool Ready() const override { return standins::GameStatisticsSdk::IsRemoteConfigReady(); }
  int GetVariant(const std::string& testName) const override;
};

/// The A/B-testing service. It becomes ready when its fetch ends, well or badly.
class ProbaHelper : public ISplittestRemoteConfig {
public:
  static ProbaHelper& Instance();

  void Initialize(const standins::Parameters& defaults);
  bool Ready() const override { return ready; }
  bool Failed() const { return failed; }
  int GetVariant(const std::string& testName) const override;
  const standins::Parameters& Values() const { return standins::ExperimentSdk::Experiments(); }

private:
  void FetchData();

  bool ready = false;
  bool failed = false;
};
