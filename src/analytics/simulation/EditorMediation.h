#pragma once

#include "engine/assets/Asset.h"
#include "monetisation/ads/AbstractMediation.h"

/// How often, and after how many seconds, the simulated ads arrive.
class EditorMediationSettings : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  static EditorMediationSettings& Instance();

  float interstitialHit = 1;
  float interstitialLatencyMin = 1;
  float interstitialLatencyMax = 5;

  float rewardedHit = 1;
  float rewardedLatencyMin = 1;
  float rewardedLatencyMax = 5;
  float rewardedDisplayHit = 1;
  float rewardedOrderless = 0;  ///< The chance that the dismissal comes before the reward.
};

/// An ad client that needs no ad network: it makes up its loads, and shows the `MockCanvas`'s views. Hand it
/// to `Mediation::Initialize` before the game starts.
class EditorMediation : public AbstractMediation {
public:
  void Initialize(Mediation::Action callback) override;
  bool HasUserConsent() const override { return hasUserConsent; }
  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }

  void LoadBanner(Mediation::BannerPosition /*position*/) override {}
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override { HideBanner(); }

  bool IsInterstitialAvailable() const override { return interstitialAvailable; }
  void LoadInterstitial() override;
  void ShowInterstitial() override;

  void HotSwitchRewardedID(Text /*rewardedId*/) override { LoadRewarded(); }
  bool IsRewardedAvailable() const override { return rewardedAvailable; }
  void LoadRewarded() override;
  void ShowRewarded(Text placement) override;

  void ForceNewRewarded();
  void ExpireRewarded();

private:
  void Load(std::string_view method, float chance, float fastest, float slowest,
            std::function<void(bool)> done);
  void OnRewardedLoadEnded(bool hit);
  void OnRewardedEnded(bool watched);

  bool hasUserConsent = false;
  bool interstitialAvailable = false;
  bool rewardedAvailable = false;
};
