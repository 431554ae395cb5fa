#pragma once

#include "analytics/splittests/SplittestController.h"
#include "core/logging/Logger.h"
#include "core/time/TimeUtils.h"
#include "monetisation/ads/Mediation.h"

/// An interstitial is due once a fixed time has passed without an ad of either kind.
class Mediation::InterstitialStrategyInterval : public IInterstitialStrategy {
public:
  static constexpr double FirstDelaySeconds = 0;
  static constexpr double DefaultIntervalSeconds = 60;

  static double Interval() { return SplittestController::Instance().InterstitialInterval(); }

  bool ShouldShowInterstitial(const IInterstitialEventData* /*data*/) override {
    Logger::Log<InterstitialStrategyInterval>("{0}", *this);
    return Interval() < Elapsed();
  }
  void OnInterstitialShown() override { lastShownSeconds = TimeUtils::CurrentSeconds(); }
  void OnRewardedBonus() override { lastShownSeconds = TimeUtils::CurrentSeconds(); }

  std::string ToString() const {
    return engine::Format("[Interval={0}, LastShown={1} ({2})]", Interval(), lastShownSeconds, Elapsed());
  }

private:
  double Elapsed() const { return TimeUtils::CurrentSeconds() - lastShownSeconds; }

  double lastShownSeconds = TimeUtils::CurrentSeconds() + FirstDelaySeconds;
};
