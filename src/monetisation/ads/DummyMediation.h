#pragma once

#include "core/scheduling/Executor.h"
#include "monetisation/ads/AbstractMediation.h"

/// A client that never has an ad.
class DummyMediation : public AbstractMediation {
public:
  void Initialize(Mediation::Action callback) override { Executor::Instance().Delay(2, std::move(callback)); }
  bool HasUserConsent() const override { return hasUserConsent; }
  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }

  void LoadBanner(Mediation::BannerPosition /*position*/) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}

  bool IsInterstitialAvailable() const override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}

  bool IsRewardedAvailable() const override { return false; }
  void LoadRewarded() override {}
  void ShowRewarded(Text /*placement*/) override {}

private:
  bool hasUserConsent = false;
};

// Clients of other ad networks that were tried and set aside. Nothing creates them; they behave as the dummy.
class AppLovinAds : public DummyMediation {};
class OrvoAds : public DummyMediation {};
class Tz : public DummyMediation {};
class MopubAds : public DummyMediation {};
