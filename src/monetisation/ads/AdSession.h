/*
 * Holds the state that Mediation's static functions read and write, along with the private
 * handlers that the client's events call. The one instance is made on first use by Instance, and
 * no ad can load until Start has given it a client. The public fields have no lock, so they belong
 * to the main thread, where the client's events are raised.
 */
#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "monetisation/ads/IMediation.h"

/// What lies behind the `Mediation` facade: its state, and what the game does when the client reports.
class AdSession : public engine::Object {
public:
  static AdSession& Instance();

  void Start(std::unique_ptr<IMediation> newClient);

  // Null until Start, and set before the SDK is ready; sdkInitialized tells the latter.
  std::unique_ptr<IMediation> client;
  std::unique_ptr<Mediation::IInterstitialStrategy> strategy;
  // Shared by all videos: Mediation::ShowRewardedVideo sets it up anew, so it speaks for the
  // latest request.
  Mediation::VideoHandler handler;
  // Runs once, when the interstitial closes or fails to display.
  Mediation::Action interstitialDismissHandler;

  bool sdkInitialized = false;
  bool loadAdAfterInit = false;
  bool preloaded = false;
  bool bannerCreated = false;
  bool isAdShowing = false;
  double lastSeenAdTs = 0;
  double rewardedRequestTs = 0;
  double rewardedLoadTime = 0;
  double rewardedHitTime = 0;

private:
  using Text = IMediation::Text;

  /// Asks again after a failed load, a second later each time.
  struct Retry {
    int longestDelay;
    const char* announcement;
    void (*request)();
    // Seconds last waited; a successful load puts it back to 0.
    int delay = 0;
    engine::RoutineHandle pending;

    void Schedule();
  };

  AdSession();

  void OnSdkInitialized();
  void OnInterstitialLoaded(Text unit);
  void OnInterstitialLoadFailed(Text unit, Text error);
  void OnInterstitialDisplayed(Text unit);
  void OnInterstitialDisplayFailed(Text unit, Text error);
  void OnInterstitialClicked(Text unit);
  void OnInterstitialDismissed(Text unit);
  void OnInterstitialExpired(Text unit);
  void EndInterstitial();

  void OnRewardedLoaded(Text unit);
  void OnRewardedLoadFailed(Text unit, Text error);
  void OnRewardedDisplayed(Text unit);
  void OnRewardedDisplayFailed(Text unit, Text error);
  void OnRewardedClicked(Text unit);
  void OnRewardedDismissed(Text unit);
  void OnReceivedReward(Text unit, const Mediation::Reward& reward);
  void OnRewardedExpired(Text unit);

  Retry interstitialRetry{25, "Request new Interstitial in {0} seconds", Mediation::RequestInterstitial};
  Retry rewardedRetry{15, "Request new rewarded video in {0} seconds",
                      [] { Mediation::RequestRewardedVideo(false); }};
};
