/*
 * Simulates an ad network with chances, delays and mock views. A load draws its outcome and its
 * delay at once, waits through the Executor, then sets the availability flag and raises the
 * matching event. Showing hands over to MockCanvas, whose callbacks clear the flag and raise the
 * closing events. Wherever a flag changes, it does so before the event, so a listener that asks
 * about availability gets the new answer.
 */
#include "analytics/simulation/EditorMediation.h"

#include <utility>

#include "analytics/simulation/MockCanvas.h"
#include "core/scheduling/Executor.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"

namespace {

/// Draws include both ends of the range, and a chance of 0 or 1 must leave no doubt.
bool Happens(float chance) { return engine::random::Value() < chance || chance >= 1; }

}  // namespace

// A new setting needs its own Field line here to be known to the registry.
void EditorMediationSettings::Register(engine::Registry& types) {
  using Self = EditorMediationSettings;
  types.Class<Self, engine::Asset>("EditorMediationSettings")
      .Field("interstitialHit", &Self::interstitialHit)
      .Field("interstitialLatencyMin", &Self::interstitialLatencyMin)
      .Field("interstitialLatencyMax", &Self::interstitialLatencyMax)
      .Field("rewardedHit", &Self::rewardedHit)
      .Field("rewardedLatencyMin", &Self::rewardedLatencyMin)
      .Field("rewardedLatencyMax", &Self::rewardedLatencyMax)
      .Field("rewardedDisplayHit", &Self::rewardedDisplayHit)
      .Field("rewardedOrderless", &Self::rewardedOrderless);
}

EditorMediationSettings& EditorMediationSettings::Instance() {
  return engine::Assets::Load<EditorMediationSettings>("EditorMediationSettings");
}

void EditorMediation::Initialize(Mediation::Action callback) {
  const auto finish = [this, callback = std::move(callback)] {
    // Set before the callback runs, so that the callback can already rely on it. The callback
    // itself may be empty.
    gdprApplicable = true;
    if (callback) callback();
  };
  Executor::Instance().Delay(1, finish, true);
}

void EditorMediation::ShowBanner() { MockCanvas::ShowBanner(); }

void EditorMediation::HideBanner() { MockCanvas::HideBanner(); }

void EditorMediation::Load(std::string_view method, float chance, float fastest, float slowest,
                           std::function<void(bool)> done) {
  // With a chance of 0.25 about one load in four hits. A miss waits for its delay just like a hit.
  const bool hit = Happens(chance);
  const float delay = engine::random::Range(fastest, slowest);
  Log(method, "{0} in {1} seconds", hit ? "Hit" : "Failed", delay);
  // The callers' lambdas capture this, so the mediation must outlive a pending load.
  Executor::Instance().Delay(delay, [hit, done = std::move(done)] { done(hit); });
}

void EditorMediation::LoadInterstitial() {
  const auto& settings = EditorMediationSettings::Instance();
  Load("LoadInterstitial", settings.interstitialHit, settings.interstitialLatencyMin,
       settings.interstitialLatencyMax, [this](bool hit) {
         interstitialAvailable = hit;
         hit ? OnInterstitialLoaded("") : OnInterstitialLoadFailed("", "");
       });
}

void EditorMediation::ShowInterstitial() {
  MockCanvas::ShowInterstitial([this] {
    // The ad counts as available while it is on screen, and is used up only when the canvas calls
    // back.
    interstitialAvailable = false;
    OnInterstitialDismissed("");
  });
}

void EditorMediation::LoadRewarded() {
  const auto& settings = EditorMediationSettings::Instance();
  Load("LoadRewarded", settings.rewardedHit, settings.rewardedLatencyMin, settings.rewardedLatencyMax,
       [this](bool hit) { OnRewardedLoadEnded(hit); });
}

void EditorMediation::OnRewardedLoadEnded(bool hit) {
  rewardedAvailable = hit;
  hit ? OnRewardedAdLoaded("") : OnRewardedAdLoadFailed("", "");
}

void EditorMediation::ShowRewarded(Text) {
  // A failed display uses up the ad as well, and neither the displayed nor the dismissed event
  // follows it.
  if (!Happens(EditorMediationSettings::Instance().rewardedDisplayHit)) {
    rewardedAvailable = false;
    return OnRewardedAdDisplayFailed("", "Because I said so");
  }
  OnRewardedAdDisplayed("");
  MockCanvas::ShowIncentivized([this] { OnRewardedEnded(true); }, [this] { OnRewardedEnded(false); });
}

void EditorMediation::OnRewardedEnded(bool watched) {
  rewardedAvailable = false;
  const auto reward = [this] { OnRewardedAdReceivedReward("", {"Gold", 1}); };
  // With rewardedOrderless at 0 the reward comes first and the dismissal right after it. At 1 the
  // reward is put off by 0.1 seconds, so the dismissal overtakes it. An ad that was not watched to
  // its end is dismissed without a reward.
  if (watched && Happens(EditorMediationSettings::Instance().rewardedOrderless)) {
    Executor::Instance().Delay(0.1f, reward);
  } else if (watched) {
    reward();
  }
  OnRewardedAdDismissed("");
}

void EditorMediation::ForceNewRewarded() {
  // Goes around the draw in Load: the ad arrives after 1 second whatever rewardedHit says.
  Executor::Instance().Delay(1, [this] { OnRewardedLoadEnded(true); });
}

void EditorMediation::ExpireRewarded() {
  // A load that is still pending is not cancelled and can make an ad available again.
  rewardedAvailable = false;
  OnRewardedAdExpired("");
}
