/*
 * Connects the mediation SDK to the game's client interface. Initialize keeps the caller's
 * callback, subscribes to the SDK's banner, interstitial and rewarded events and then starts the
 * SDK. Interstitial and rewarded reports go to the inherited handlers, which queue them for the
 * main thread, while banner reports are only logged or, for clicks, tracked. Displays and clicks
 * of full-screen ads also go to the publisher's telemetry, straight from the SDK's callback. The
 * rewardedAvailable flag follows loads and displays, and is what the game is told when it asks for
 * a video.
 */
#include "monetisation/ads/MAX.h"

#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "publisher_sdk/TessalySdkRoot.h"

namespace {

using standins::AdSdk;
using Format = Tessaly::Sdk::EventAdFormat;
constexpr auto Main = Tessaly::Sdk::EventPlacementType::Main;

void StartSdk() {
  // The key has to be in place before the SDK initialises.
  AdSdk::Instance().SetSdkKey(platform::Current().settings->Text("ads.sdkKey"));
  AdSdk::Instance().Initialize();
}

// The publisher counts a click as an ad's "start", and its display as its "finish".
void TrackClick(const AdSdk::AdInfo& ad, Format format) {
  if (auto* telemetry = TessalyController::Instance())
    telemetry->TrackAdStart(ad.placement, Main, format, ad.network, ad.adUnit);
}

}  // namespace

void MAX::InitNoMediation() {
  // Static, so that the owner of the subscription still exists when the SDK reports after this
  // function has returned.
  static engine::Object listener;
  AdSdk::Instance().OnInitialized.Subscribe(&listener,
                                            [] { platform::log::Info("MAX.InitNoMediation finished"); });
  StartSdk();
}

MAX::MAX()
    : interstitialAdUnit(platform::Current().settings->Text("ads.interstitialUnit", "11a7e5ba11ad0c17")),
      rewardedVideoAdUnit(SegmentationHelper::RewardedAdUnitId()) {}

void MAX::Initialize(Mediation::Action callback) {
  Log("Initialize", "MAX starts initializing");
  // Stored before the SDK starts, as OnInitialized takes it from here.
  initCallback = std::move(callback);
  sdk.OnInitialized.Subscribe(this, &MAX::OnInitialized);
  ListenToBanners();
  ListenToInterstitials();
  ListenToRewardedAds();
  StartSdk();
}

void MAX::OnInitialized(AdSdk::ConsentDialogState consent) {
  Log("OnInitialized", "MAX initialized");
  // Unknown leaves the answer empty, so that IsGdprApplicable can tell "not known" from "no".
  if (consent != AdSdk::ConsentDialogState::Unknown)
    gdprApplicable = consent == AdSdk::ConsentDialogState::Applies;
  // Taken out before the call, so a second report from the SDK finds nothing to run.
  if (const auto callback = std::exchange(initCallback, {})) callback();
}

void MAX::LoadBanner(Mediation::BannerPosition position) {
  // The SDK has two more places after the centre, at its left and right.
  const int index = static_cast<int>(position);
  // Places up to Centered keep their index, and later ones move up by two to leave room: index c +
  // 1, one after a Centered of c, becomes c + 3. Anything past BottomRight gets 7.
  const int code = position <= Mediation::BannerPosition::Centered      ? index
                   : position <= Mediation::BannerPosition::BottomRight ? index + 2
                                                                        : 7;
  sdk.banners.Create(bannerAdUnit, code);
}

void MAX::HotSwitchRewardedID(Text rewardedId) {
  Log("HotSwitchRewardedID", "{0}", rewardedId);
  // Loading, readiness and showing all read this member, so it has to change before the load
  // below.
  rewardedVideoAdUnit = rewardedId;
  LoadRewarded();
}

void MAX::ListenToBanners() {
  auto& ads = sdk.banners;
  ads.OnLoaded.Subscribe(this, [this](Text unit) { Log("OnBannerAdLoadedEvent", "{0}", unit); });
  ads.OnLoadFailed.Subscribe(
      this, [this](Text unit, int code) { Log("OnBannerAdLoadFailedEvent", "{0}, {1}", unit, code); });
  ads.OnExpanded.Subscribe(this, [this](Text unit) { Log("OnBannerAdExpandedEvent", "{0}", unit); });
  ads.OnCollapsed.Subscribe(this, [this](Text unit) { Log("OnBannerAdCollapsedEvent", "{0}", unit); });
  ads.OnClicked.Subscribe(this, [](Text, const AdSdk::AdInfo& ad) { TrackClick(ad, Format::Banner); });
}

void MAX::ListenToInterstitials() {
  auto& ads = sdk.interstitials;
  ads.OnLoaded.Subscribe(this, &MAX::OnInterstitialLoaded);
  // The handlers take the error as text; they copy it before they return, so the temporary string
  // lasts long enough.
  ads.OnLoadFailed.Subscribe(
      this, [this](Text unit, int code) { OnInterstitialLoadFailed(unit, std::to_string(code)); });
  ads.OnDisplayFailed.Subscribe(
      this, [this](Text unit, int code) { OnInterstitialDisplayFailed(unit, std::to_string(code)); });
  ads.OnHidden.Subscribe(this, &MAX::OnInterstitialDismissed);
  ads.OnDisplayed.Subscribe(this, [this](Text unit, const AdSdk::AdInfo& ad) {
    OnInterstitialDisplayed(unit);
    const auto* telemetry = TessalyController::Instance();
    // Either the controller or its root may be absent, and the display then goes untracked.
    if (auto* root = telemetry ? telemetry->Root() : nullptr) {
      root->TrackAdFinish(ad.placement, Main, Format::Interstitial, ad.network, ad.adUnit,
                          RewardAdAvailable());
    }
  });
  ads.OnClicked.Subscribe(this, [this](Text unit, const AdSdk::AdInfo& ad) {
    OnInterstitialClicked(unit);
    TrackClick(ad, Format::Interstitial);
  });
}

void MAX::ListenToRewardedAds() {
  auto& ads = sdk.rewardedAds;
  ads.OnLoaded.Subscribe(this, [this](Text unit) {
    // Set before the report is queued, so whoever hears of it on the main thread can already read
    // the new value. The flag is atomic because the SDK may report on another thread.
    rewardedAvailable = true;
    OnRewardedAdLoaded(unit);
  });
  ads.OnLoadFailed.Subscribe(
      this, [this](Text unit, int code) { OnRewardedAdLoadFailed(unit, std::to_string(code)); });
  ads.OnDisplayFailed.Subscribe(this, [this](Text unit, int code) {
    rewardedAvailable = false;
    OnRewardedAdDisplayFailed(unit, std::to_string(code));
  });
  ads.OnHidden.Subscribe(this, &MAX::OnRewardedAdDismissed);
  ads.OnReceivedReward.Subscribe(this, [this](Text unit, Text label, int amount) {
    OnRewardedAdReceivedReward(unit, {label, amount});
  });
  ads.OnDisplayed.Subscribe(this, [this](Text unit, const AdSdk::AdInfo& ad) {
    rewardedAvailable = false;
    OnRewardedAdDisplayed(unit);
    if (auto* telemetry = TessalyController::Instance())
      telemetry->TrackAdFinish(ad.placement, Main, Format::Rewarded, ad.network, ad.adUnit);
  });
  ads.OnClicked.Subscribe(this, [this](Text unit, const AdSdk::AdInfo& ad) {
    OnRewardedAdClicked(unit);
    TrackClick(ad, Format::Rewarded);
  });
}
