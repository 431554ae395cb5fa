/*
 * Plays the ad SDK's part with AdCard and events. Load marks a unit as ready in the next frame,
 * Show spends that and opens the card, and the card's callbacks raise the click, reward and hidden
 * events. Interstitials and rewarded ads each keep their own ready unit but share the card, so a
 * show fails while a card is up.
 */
#include "standins/ads/AdSdk.h"

#include "engine/reflection/Registry.h"
#include "standins/NextFrame.h"
#include "standins/ads/AdCard.h"
#include "standins/analytics/CallLog.h"

namespace standins {

void AdSdk::Register(engine::Registry& types) {
  types.Class<AdSdk>("standins.AdSdk")
      .StaticField("hideBeforeReward", &hideBeforeReward)
      .StaticField("loadError", &loadError);
}

AdSdk& AdSdk::Instance() {
  static AdSdk sdk;
  return sdk;
}

void AdSdk::SetSdkKey(const std::string& /*key*/) { LogCall("AdSdk", "SetSdkKey"); }

void AdSdk::Initialize() {
  LogCall("AdSdk", "Initialize");
  InNextFrame([this] { OnInitialized.Raise(ConsentDialogState::Unknown); });
}

void AdSdk::ShowMediationDebugger() const {
  LogCall("AdSdk", "ShowMediationDebugger");
  AdCard::Show(
      false, [] {}, [](bool) {});
}

void AdSdk::FullScreenAds::Load(Unit unit) {
  LogCall("AdSdk", rewarded ? "LoadRewarded" : "LoadInterstitial", {unit});
  // `unit` is a reference parameter, but capturing it copies the string, so it outlives the call.
  InNextFrame([this, unit] {
    // The error is read when the answer is due, not when Load is called. A failure leaves an
    // earlier ready unit in place.
    if (loadError != 0) return OnLoadFailed.Raise(unit, loadError);
    // There is one slot per format: loading "b" after "a" makes "a" unready.
    readyUnit = unit;
    OnLoaded.Raise(unit);
  });
}

void AdSdk::FullScreenAds::Show(Unit unit, const std::string& placement) {
  LogCall("AdSdk", rewarded ? "ShowRewarded" : "ShowInterstitial", {unit, placement});
  if (!IsReady(unit) || AdCard::IsShowing())
    return InNextFrame([this, unit] { OnDisplayFailed.Raise(unit, NotReady); });

  // One load pays for one show. The failure path above returns before this, so a unit refused
  // because of another card stays ready.
  readyUnit.clear();
  const AdInfo info{unit, placement, "Harrowby"};
  AdCard::Show(
      rewarded, [this, info] { OnClicked.Raise(info.adUnit, info); },
      [this, unit](bool watched) { Close(unit, watched); });
  InNextFrame([this, info] { OnDisplayed.Raise(info.adUnit, info); });
}

void AdSdk::FullScreenAds::Close(Unit unit, bool watched) {
  // Normally the reward comes before the hidden event, and `hideBeforeReward` swaps them.
  // Interstitials and rewarded ads closed early raise only OnHidden.
  if (hideBeforeReward) OnHidden.Raise(unit);
  if (rewarded && watched) OnReceivedReward.Raise(unit, "reward", 1);
  if (!hideBeforeReward) OnHidden.Raise(unit);
}

void AdSdk::Banners::Create(Unit unit, int position) const {
  LogCall("AdSdk", "CreateBanner", {unit, std::to_string(position)});
}

void AdSdk::Banners::Show(Unit unit) const { LogCall("AdSdk", "ShowBanner", {unit}); }

void AdSdk::Banners::Hide(Unit unit) const { LogCall("AdSdk", "HideBanner", {unit}); }

void AdSdk::Banners::Destroy(Unit unit) const { LogCall("AdSdk", "DestroyBanner", {unit}); }

}  // namespace standins
