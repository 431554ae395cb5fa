/*
 * Joins the reward notice and the dismissal of one video through two flags, which stay set until
 * the whole handler is replaced. CheckReward follows each notice and pays once both are in;
 * emptying the reward callback as it pays keeps a repeated notice from paying twice.
 */
#include <utility>

#include "monetisation/ads/Mediation.h"
#include "monetisation/ads/MediationLog.h"

using MediationLog::Error;
using MediationLog::Log;

Mediation::VideoHandler::VideoHandler(RewardType type, Action onRewarded, Action onDismissed,
                                      EventParameters extra, bool skipCompleteAnalytics)
    : type(type),
      onRewardedCallback(std::move(onRewarded)),
      onDismissedCallback(std::move(onDismissed)),
      extraParams(std::move(extra)),
      skipRewardedAnalytics(skipCompleteAnalytics) {}

void Mediation::VideoHandler::Setup(RewardType newType, Action onRewarded, Action onDismissed,
                                    EventParameters extra, bool skipCompleteAnalytics) {
  *this = VideoHandler(newType, std::move(onRewarded), std::move(onDismissed), std::move(extra),
                       skipCompleteAnalytics);
}

void Mediation::VideoHandler::OnRewarded() {
  rewarded = true;
  Log("VideoHandler.OnRewarded", "Reward received");
  // This order is logged as an error but still pays, after the dismissal callback has already run.
  if (dismissed) Error("VideoHandler.OnRewarded", "Rewarded event fired after Dismissed event");
  CheckReward();
}

// Each callback is taken out before any runs, because it may set this handler up for another video.

void Mediation::VideoHandler::OnDismissed() {
  dismissed = true;
  Log("VideoHandler.OnDismissed", "Dismissed");
  const Action callback = std::exchange(onDismissedCallback, {});
  // If the reward notice came first, the reward callback runs here, ahead of the dismissal
  // callback.
  CheckReward();
  if (callback) callback();
}

void Mediation::VideoHandler::CheckReward() {
  if (!rewarded || !dismissed) return;
  Log("VideoHandler.CheckReward", "Delivering reward...");
  if (const Action callback = std::exchange(onRewardedCallback, {})) callback();
}

void Mediation::VideoHandler::OnDisplayFailed() {
  Log("VideoHandler.OnDisplayFailed", "Dimissing...");
  const Action callback = std::exchange(onDismissedCallback, {});
  // Drops the reward callback too, so a video that failed to display cannot pay later.
  Reset();
  if (callback) callback();
}
