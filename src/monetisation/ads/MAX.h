#pragma once

#include <atomic>

#include "monetisation/ads/AbstractMediation.h"
#include "standins/ads/AdSdk.h"

/// The game's client of the ad-mediation SDK. Its key and ad units are the settings under "ads".
class MAX : public AbstractMediation {
public:
  /// Starts the SDK for nothing but its own sake.
  static void InitNoMediation();

  MAX();

  void Initialize(Mediation::Action callback) override;
  bool HasUserConsent() const override { return sdk.hasUserConsent; }
  void SetHasUserConsent(bool consent) override { sdk.hasUserConsent = consent; }
  void ShowTestSuite() override { sdk.ShowMediationDebugger(); }

  void LoadBanner(Mediation::BannerPosition position) override;
  void ShowBanner() override { sdk.banners.Show(bannerAdUnit); }
  void HideBanner() override { sdk.banners.Hide(bannerAdUnit); }
  void DestroyBanner() override { sdk.banners.Destroy(bannerAdUnit); }

  bool IsInterstitialAvailable() const override { return sdk.interstitials.IsReady(interstitialAdUnit); }
  void LoadInterstitial() override { sdk.interstitials.Load(interstitialAdUnit); }
  void ShowInterstitial() override { sdk.interstitials.Show(interstitialAdUnit); }

  void HotSwitchRewardedID(Text rewardedId) override;
  /// False from one video's display until the next has loaded, whatever the SDK still holds.
  bool IsRewardedAvailable() const override { return rewardedAvailable; }
  bool RewardAdAvailable() const { return sdk.rewardedAds.IsReady(rewardedVideoAdUnit); }
  void LoadRewarded() override { sdk.rewardedAds.Load(rewardedVideoAdUnit); }
  void ShowRewarded(Text placement) override { sdk.rewardedAds.Show(rewardedVideoAdUnit, placement); }

private:
  void ListenToBanners();
  void ListenToInterstitials();
  void ListenToRewardedAds();
  void OnInitialized(standins::AdSdk::ConsentDialogState consent);

  standins::AdSdk& sdk = standins::AdSdk::Instance();
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedVideoAdUnit;
  Mediation::Action initCallback;
  std::atomic<bool> rewardedAvailable = false;
};
