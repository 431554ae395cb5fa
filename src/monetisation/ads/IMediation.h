/*
 * Sets out what the facade and the session need from an ad network, so that one client can take
 * the place of another. Calls go in through the virtual functions and results come back through
 * the event members, to which AdSession subscribes before it calls Initialize. Loading, checking
 * and showing are separate steps: Mediation asks whether an ad is available right before it shows
 * one.
 */
#pragma once

#include <optional>
#include <string>

#include "monetisation/ads/IGdprAware.h"
#include "monetisation/ads/Mediation.h"

/// A client of one ad network. Its events come on the main thread, with the ad unit first.
class IMediation : public Pellum::IGdprAware {
public:
  using Text = const std::string&;

  virtual std::string Name() const = 0;
  // The callback tells AdSession that the SDK is ready; ads asked for earlier are loaded after
  // that.
  virtual void Initialize(Mediation::Action callback) = 0;
  /// None until the network has said.
  virtual std::optional<bool> IsGdprApplicable() const = 0;
  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void ShowTestSuite() = 0;

  virtual void LoadBanner(Mediation::BannerPosition position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual bool IsInterstitialAvailable() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  engine::Event<Text> OnInterstitialLoadedEvent;
  engine::Event<Text, Text> OnInterstitialLoadFailedEvent;
  engine::Event<Text> OnInterstitialDisplayedEvent;
  engine::Event<Text, Text> OnInterstitialDisplayFailedEvent;
  engine::Event<Text> OnInterstitialClickedEvent;
  engine::Event<Text> OnInterstitialDismissedEvent;
  engine::Event<Text> OnInterstitialExpiredEvent;

  virtual void HotSwitchRewardedID(Text rewardedId) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void LoadRewarded() = 0;
  // The facade's typed overload passes the reward type's name as the placement.
  virtual void ShowRewarded(Text placement) = 0;
  engine::Event<Text> OnRewardedAdLoadedEvent;
  engine::Event<Text, Text> OnRewardedAdLoadFailedEvent;
  engine::Event<Text> OnRewardedAdDisplayedEvent;
  engine::Event<Text, Text> OnRewardedAdDisplayFailedEvent;
  engine::Event<Text> OnRewardedAdClickedEvent;
  engine::Event<Text> OnRewardedAdDismissedEvent;
  // The video count and the player's reward hang on this event, not on the dismissal.
  engine::Event<Text, const Mediation::Reward&> OnRewardedAdReceivedRewardEvent;
  engine::Event<Text> OnRewardedAdExpiredEvent;
};
