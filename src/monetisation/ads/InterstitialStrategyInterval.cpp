/*
 * Decides whether an interstitial is due by comparing the time since the last ad with an interval
 * from SplittestController.
 */
#include "monetisation/ads/InterstitialStrategyInterval.h"

#include "analytics/splittests/SplittestController.h"
#include "core/logging/Logger.h"

double Mediation::InterstitialStrategyInterval::Interval() {
  return SplittestController::Instance().InterstitialInterval();
}

bool Mediation::InterstitialStrategyInterval::ShouldShowInterstitial(const IInterstitialEventData* /*data*/) {
  Logger::Log<InterstitialStrategyInterval>("{0}", *this);
  // Strictly less: at an interval of 60, 60 seconds are too few and 61 enough.
  return Interval() < Elapsed();
}

std::string Mediation::InterstitialStrategyInterval::ToString() const {
  return engine::Format("[Interval={0}, LastShown={1} ({2})]", Interval(), lastShownSeconds, Elapsed());
}
