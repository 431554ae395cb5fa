/*
 * Runs the game's side of advertising once a client is in place. Start takes ownership of the
 * client, subscribes to its events and only then initialises it; from there reports arrive as
 * calls on the one session object. A load report resets the retry delay or schedules a retry, a
 * display report updates the game's state and analytics, and the end of an ad clears the showing
 * flag, runs the waiting callbacks and asks for the next ad. The handlers call back into the
 * Mediation facade, which keeps its state in this same object.
 */
#include "monetisation/ads/AdSession.h"

#include <algorithm>
#include <array>
#include <span>

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/launch/SessionSettings.h"
#include "core/scheduling/Executor.h"
#include "monetisation/ads/InterstitialStrategyInterval.h"
#include "monetisation/ads/MediationLog.h"

namespace {

using MediationLog::Error;
using MediationLog::Log;
using Pellum::EventType;

void Raise(EventType event) { EventDispatcher::Instance().Dispatch(event); }

// The flag falls first, and the last-seen time is stamped with it, so listeners to OnAdDismissed
// already find no ad showing.
void EndAd(Mediation::AdType type) {
  Mediation::SetIsAdShowing(false);
  Mediation::OnAdDismissed.Raise(type);
}

constexpr std::array FirstRvCountEvents{5, 10, 20};
constexpr std::array FirstRvCountEvents2{30};
constexpr std::array RvsDay0{10, 20, 30};

bool In(std::span<const int> table, int count) { return std::ranges::find(table, count) != table.end(); }

void ReportMilestones(int count) {
  using enum Analytics::ClientFlags;
  // Counts are matched exactly, and one count can log two events: on day zero the 10th video logs
  // "rewarded_10" and "rv10_d0", the 30th "rv30" and "rv30_d0".
  if (In(FirstRvCountEvents, count)) Analytics::LogEvent(engine::Format("rewarded_{0}", count));
  if (In(FirstRvCountEvents2, count)) Analytics::LogEvent(engine::Format("rv{0}", count));
  if (Analytics::IsDayZero() && In(RvsDay0, count)) {
    Analytics::LogEvent(Facebook | Firebase | Appsflyer, engine::Format("rv{0}_d0", count));
  }
}

}  // namespace

AdSession& AdSession::Instance() {
  static AdSession session;
  return session;
}

// The session starts with a strategy in place, because the handlers below call it without a null
// check.
AdSession::AdSession() : strategy(std::make_unique<Mediation::InterstitialStrategyInterval>()) {}

void AdSession::Start(std::unique_ptr<IMediation> newClient) {
  // newClient must not be null, for it is used at once. Holding it here is also what makes
  // Mediation::Initialize refuse a second client.
  client = std::move(newClient);
  client->OnInterstitialLoadedEvent.Subscribe(this, &AdSession::OnInterstitialLoaded);
  client->OnInterstitialLoadFailedEvent.Subscribe(this, &AdSession::OnInterstitialLoadFailed);
  client->OnInterstitialDisplayedEvent.Subscribe(this, &AdSession::OnInterstitialDisplayed);
  client->OnInterstitialDisplayFailedEvent.Subscribe(this, &AdSession::OnInterstitialDisplayFailed);
  client->OnInterstitialClickedEvent.Subscribe(this, &AdSession::OnInterstitialClicked);
  client->OnInterstitialDismissedEvent.Subscribe(this, &AdSession::OnInterstitialDismissed);
  client->OnInterstitialExpiredEvent.Subscribe(this, &AdSession::OnInterstitialExpired);
  client->OnRewardedAdLoadedEvent.Subscribe(this, &AdSession::OnRewardedLoaded);
  client->OnRewardedAdLoadFailedEvent.Subscribe(this, &AdSession::OnRewardedLoadFailed);
  client->OnRewardedAdDisplayedEvent.Subscribe(this, &AdSession::OnRewardedDisplayed);
  client->OnRewardedAdDisplayFailedEvent.Subscribe(this, &AdSession::OnRewardedDisplayFailed);
  client->OnRewardedAdClickedEvent.Subscribe(this, &AdSession::OnRewardedClicked);
  client->OnRewardedAdDismissedEvent.Subscribe(this, &AdSession::OnRewardedDismissed);
  client->OnRewardedAdReceivedRewardEvent.Subscribe(this, &AdSession::OnReceivedReward);
  client->OnRewardedAdExpiredEvent.Subscribe(this, &AdSession::OnRewardedExpired);
  // Comes after the subscriptions so that no report raised during initialisation goes unheard.
  client->Initialize([this] { OnSdkInitialized(); });
}

void AdSession::OnSdkInitialized() {
  Log("OnSdkInitializedEvent");
  Raise(EventType::MopubInitialized);
  // A listener that calls RequestLoadAds during the event above still finds this false and sets
  // loadAdAfterInit, which the next line then reads.
  sdkInitialized = true;
  if (loadAdAfterInit) Executor::Instance().Delay(5, Mediation::LoadAllAds);
}

void AdSession::Retry::Schedule() {
  // A failure that arrives while a retry is waiting changes neither the delay nor the number of
  // requests.
  if (pending) return;
  // Starting from 0 after a success, interstitial failures wait 1, 2, 3 seconds and so on up to
  // 25, rewarded ones up to 15.
  delay = std::min(delay + 1, longestDelay);
  Error("Retry", announcement, delay);
  pending = Executor::Instance().Delay(static_cast<float>(delay), request);
}

void AdSession::OnInterstitialLoaded(Text unit) {
  Log(__func__, "{0}", unit);
  interstitialRetry.delay = 0;
}

void AdSession::OnInterstitialLoadFailed(Text unit, Text error) {
  Error(__func__, "{0}, {1}", unit, error);
  Analytics::OnInterstitialError("Load", error);
  interstitialRetry.Schedule();
}

void AdSession::OnInterstitialDisplayed(Text unit) {
  Log(__func__, "{0}", unit);
  SessionSettings::AppPausedByAds = true;
  Mediation::SetWatchInterstitialCount(Mediation::WatchInterstitialCount() + 1);
  Analytics::OnInterstitialStarted();
}

void AdSession::OnInterstitialDisplayFailed(Text unit, Text error) {
  Log(__func__, "{0}, {1}", unit, error);
  // A failed display still runs the dismissal callback, so the game can go on. The strategy is not
  // told, so its interval does not start anew.
  EndInterstitial();
  Analytics::OnInterstitialError("Display", error);
  Mediation::RequestInterstitial();
}

void AdSession::OnInterstitialClicked(Text unit) {
  Log(__func__, "{0}", unit);
  Analytics::OnInterstitialClicked();
}

void AdSession::OnInterstitialDismissed(Text unit) {
  Log(__func__, "{0}", unit);
  EndInterstitial();
  Mediation::RequestInterstitial();
  // The strategy hears of the ad when it closes, so time spent watching does not count towards the
  // next interval.
  strategy->OnInterstitialShown();
  Analytics::OnInterstitialFinished();
}

void AdSession::OnInterstitialExpired(Text unit) {
  Error(__func__, "{0}", unit);
  Mediation::RequestInterstitial();
}

void AdSession::EndInterstitial() {
  EndAd(Mediation::AdType::Interstitial);
  // The handler is emptied before it is called, so it runs once, and a callback that triggers
  // another interstitial can store its own without having it wiped here.
  if (const auto callback = std::exchange(interstitialDismissHandler, {})) callback();
}

void AdSession::OnRewardedLoaded(Text unit) {
  rewardedHitTime = TimeUtils::CurrentSeconds();
  // Retries do not mark a new request time, so failed attempts count in: asked at 100, failed,
  // asked again at 101 and loaded at 104 gives 4.
  rewardedLoadTime = rewardedHitTime - rewardedRequestTs;
  Log(__func__, "{0}", unit);
  rewardedRetry.delay = 0;
  Raise(EventType::RewardedAvailabilityChanged);
}

void AdSession::OnRewardedLoadFailed(Text unit, Text error) {
  Error(__func__, "{0}, {1}", unit, error);
  rewardedRetry.Schedule();
  Analytics::OnVideoError(Mediation::RewardType::None, "Load", error);
}

void AdSession::OnRewardedDisplayed(Text unit) {
  Log(__func__, "{0}", unit);
  SessionSettings::AppPausedByAds = true;
  Raise(EventType::AdsAudioStart);
  Analytics::OnVideoShown(handler);
}

void AdSession::OnRewardedDisplayFailed(Text unit, Text error) {
  Error(__func__, "{0}, {1}", unit, error);
  EndAd(Mediation::AdType::Rewarded);
  handler.OnDisplayFailed();
  Mediation::RequestRewardedVideo(true);
  Raise(EventType::RewardedAvailabilityChanged);
  Analytics::OnVideoError(Mediation::RewardType::None, "Display", error);
}

void AdSession::OnRewardedClicked(Text unit) {
  Log(__func__, "{0}", unit);
  Analytics::OnVideoClicked(handler);
}

void AdSession::OnRewardedDismissed(Text unit) {
  Log(__func__, "{0}", unit);
  EndAd(Mediation::AdType::Rewarded);
  Raise(EventType::AdsAudioFinish);
  Mediation::RequestRewardedVideo(true);
  handler.OnDismissed();
  Raise(EventType::RewardedAvailabilityChanged);
}

void AdSession::OnReceivedReward(Text unit, const Mediation::Reward& reward) {
  Log(__func__, "{0}, {1}", unit, reward);
  // Videos are counted when the reward comes, not at dismissal, so one closed without a reward
  // does not add to the count.
  const int count = Mediation::WatchVideoCount() + 1;
  Mediation::SetWatchVideoCount(count);
  if (!handler.SkipRewardedAnalytics()) Analytics::OnVideoCompleted(handler, count);
  handler.OnRewarded();
  ReportMilestones(count);
  // Under the interval strategy a rewarded video also puts off the next interstitial.
  strategy->OnRewardedBonus();
  Raise(EventType::ReceivedRewardAd);
}

void AdSession::OnRewardedExpired(Text unit) {
  Error(__func__, "{0}", unit);
  Mediation::RequestRewardedVideo(true);
  Analytics::LogEvent(Analytics::ClientFlags::AllButTenjin, "Video Expired");
  Raise(EventType::RewardedAvailabilityChanged);
}
