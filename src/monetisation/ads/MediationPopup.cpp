/*
 * Puts manual load and show controls on top of the Mediation facade and mirrors the client's
 * answers in two loading flags and one error text. A load raises its flag before the request goes
 * out, and a loaded, dismissed or failed event from the client lowers it again. The subscriptions
 * last from OnBeginShow to OnDismissed; both dereference the client, so Mediation::Initialize must
 * have run first.
 */
#include "monetisation/ads/MediationPopup.h"

#include "engine/reflection/Registry.h"
#include "monetisation/ads/IMediation.h"

void MediationPopup::Register(engine::Registry& types) {
  using Self = const MediationPopup&;
  types.Class<AdsConsole, engine::Component>("AdsConsole");
  // For each kind of ad, one of three states holds at a time: show when an ad is available, load
  // when none is and the flag is down, loading when none is and the flag is up. Availability wins,
  // so a flag still up does not hide a ready ad.
  types.Class<MediationPopup, Popup, IDataProvider>("MediationPopup")
      .Property("Name", [](Self) { return Mediation::Client()->Name(); })
      .Property("Error", [](Self self) { return self.error; })
      .Property("InterstitalLoading", [](Self self) { return self.interstitialLoading; })
      .Property("InterstitialAvailable", &Mediation::IsInterstitialAvailable)
      .Property("ShoudlShowInterstitial", &Mediation::IsInterstitialAvailable)
      .Property("ShoudlLoadInterstitial",
                [](Self self) { return !Mediation::IsInterstitialAvailable() && !self.interstitialLoading; })
      .Property("ShoudlShowInterstitialLoading",
                [](Self self) { return !Mediation::IsInterstitialAvailable() && self.interstitialLoading; })
      .Property("RewardedLoading", [](Self self) { return self.rewardedLoading; })
      .Property("RewardedAvailable", &Mediation::IsRewardedAvailable)
      .Property("ShoudlShowRewarded", &Mediation::IsRewardedAvailable)
      .Property("ShoudlLoadRewarded",
                [](Self self) { return !Mediation::IsRewardedAvailable() && !self.rewardedLoading; })
      .Property("ShoudlShowRewardedLoading",
                [](Self self) { return !Mediation::IsRewardedAvailable() && self.rewardedLoading; })
      .Method("LoadInterstitial", &MediationPopup::LoadInterstitial)
      .Method("LoadRewarded", &MediationPopup::LoadRewarded)
      .Method("ShowInterstitial", &Mediation::ShowInterstitial)
      .Method("ShowRewarded", [] { Mediation::ShowRewardedVideo(Mediation::RewardType::None, {}); })
      .Method("ShowBanner", [] { Mediation::ShowBanner(Mediation::BannerPosition::BottomCenter); })
      .Method("HideBanner", &Mediation::HideBanner)
      .Method("ShowTestSuite", [] { Mediation::Client()->ShowTestSuite(); });
}

void MediationPopup::OnBeginShow(const engine::Value& data, bool animated) {
  using Text = IMediation::Text;
  Popup::OnBeginShow(data, animated);
  IMediation& client = *Mediation::Client();
  for (auto* event : {&client.OnInterstitialLoadedEvent, &client.OnInterstitialDismissedEvent}) {
    // Passing the current error back leaves the last failure message standing when an ad loads or
    // closes.
    event->Subscribe(this, [this] { SetLoading(interstitialLoading, false, error); });
  }
  for (auto* event : {&client.OnRewardedAdLoadedEvent, &client.OnRewardedAdDismissedEvent}) {
    event->Subscribe(this, [this] { SetLoading(rewardedLoading, false, error); });
  }
  // The second argument ends up in the message: a code of "7" reads "Error load Interstitial 7".
  client.OnInterstitialLoadFailedEvent.Subscribe(this, [this](Text, Text code) {
    SetLoading(interstitialLoading, false, "Error load Interstitial " + code);
  });
  client.OnRewardedAdLoadFailedEvent.Subscribe(
      this, [this](Text, Text code) { SetLoading(rewardedLoading, false, "Error load Rewarded " + code); });
}

// The handlers capture this popup, so each event subscribed to in OnBeginShow has to be released
// here.
void MediationPopup::OnDismissed() {
  IMediation& client = *Mediation::Client();
  for (auto* event : {&client.OnInterstitialLoadedEvent, &client.OnInterstitialDismissedEvent,
                      &client.OnRewardedAdLoadedEvent, &client.OnRewardedAdDismissedEvent}) {
    event->Unsubscribe(this);
  }
  client.OnInterstitialLoadFailedEvent.Unsubscribe(this);
  client.OnRewardedAdLoadFailedEvent.Unsubscribe(this);
}

void MediationPopup::LoadInterstitial() {
  // The flag goes up before the request, because an answer arriving during the call would
  // otherwise be overwritten and the flag would stay up. The empty text clears the previous
  // attempt's error.
  SetLoading(interstitialLoading, true, {});
  Mediation::RequestInterstitial();
}

void MediationPopup::LoadRewarded() {
  SetLoading(rewardedLoading, true, {});
  Mediation::RequestRewardedVideo(true);
}

// Callers may pass the error member itself, since the by-value parameter is a separate copy. The
// change is raised last so that listeners read the new flag and text together.
void MediationPopup::SetLoading(bool& flag, bool loading, std::string newError) {
  flag = loading;
  error = std::move(newError);
  RaiseChanged();
}
