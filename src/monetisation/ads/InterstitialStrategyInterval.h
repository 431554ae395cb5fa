#pragma once

#include "core/time/TimeUtils.h"
#include "monetisation/ads/Mediation.h"

/// An interstitial is due once a fixed time has passed without an ad of either kind.
class Mediation::InterstitialStrategyInterval : public IInterstitialStrategy {
public:
  static constexpr double FirstDelaySeconds = 0;
  static constexpr double DefaultIntervalSeconds = 60;

  static double Interval();

  bool ShouldShowInterstitial(const IInterstitialEventData* data) override;
  void OnInterstitialShown() override { lastShownSeconds = TimeUtils::CurrentSeconds(); }
  void OnRewardedBonus() override { lastShownSeconds = TimeUtils::CurrentSeconds(); }
  std::string ToString() const;

private:
  double Elapsed() const { return TimeUtils::CurrentSeconds() - lastShownSeconds; }

  double lastShownSeconds = TimeUtils::CurrentSeconds() + FirstDelaySeconds;
};
