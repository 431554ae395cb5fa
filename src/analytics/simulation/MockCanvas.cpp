/*
 * Passes static requests for ads and dialogs to mock views among the children of one canvas, which
 * is searched afresh on each request. If no view turns up, the two ad requests call back at once,
 * so their caller still gets an answer. The banner, dialog and share requests do nothing beyond
 * that search and its error log.
 */
#include "analytics/simulation/MockCanvas.h"

#include "analytics/simulation/MockAds.h"
#include "analytics/simulation/MockDialogs.h"
#include "core/device/Device.h"
#include "core/device/Utils.h"
#include "core/layout/Padinator.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Log.h"

namespace {

/// Logs what is missing.
template <class View>
View* Find(std::string_view name) {
  // Without a canvas the error names DebugCanvas instead of the wanted view, so the log tells the
  // two failures apart.
  const MockCanvas* canvas = MockCanvas::Instance();
  View* view = canvas ? canvas->Owner().GetInChildren<View>(engine::Search::All) : nullptr;
  if (!view) platform::log::Error(engine::Format("No {0} found", canvas ? name : "DebugCanvas"));
  return view;
}

}  // namespace

void MockCanvas::Register(engine::Registry& types) {
  types.Class<MockCanvas, engine::Component>("MockCanvas")
      .Field("stays", &MockCanvas::stays)
      .Method("ShowInterstitial", [] { ShowInterstitial([] {}); })
      .Method("ShowIncentivized", [] { ShowIncentivized([] {}, [] {}); })
      .Method("ShowRate", &ShowRate)
      .Method("ResetView", &ResetView);
}

void MockCanvas::OnCreate() {
  // A canvas that isn't marked to stay, or that comes second, destroys itself before it touches
  // the instance, so the first one keeps its place.
  if (!stays || instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
}

void MockCanvas::ShowInterstitial(const Action& callback) {
  if (auto* view = Find<EditorInterstitialAd>("InterstitialAd")) return view->Show(callback);
  callback();
}

void MockCanvas::ShowIncentivized(const Action& complete, const Action& notComplete) {
  if (auto* view = Find<EditorIncentivizedAd>("Incentivized")) return view->Show(complete, notComplete);
  // A missing view counts as not completed, so the caller doesn't take the ad as watched.
  notComplete();
}

void MockCanvas::ShowRate() { Utils::ShowRatePopup({}, {}, {}, {}); }

void MockCanvas::ResetView() {
  platform::log::Info(engine::Format("Reseting view: is iPhone X: {0}, is iPad: {1}, should show Ads: {2}",
                                     Device::iPhoneX(), Device::IsTablet(), Mediation::ShouldShowAds()));
  for (Padinator* adjuster : engine::World::Instance().FindAll<Padinator>()) adjuster->Apply();
}

void MockCanvas::ShowBanner() { Find<EditorBannerAd>("Banner"); }

void MockCanvas::ShowDialog(Text, Text, Text, Text, Text) { Find<EditorDialog>("Dialog"); }

void MockCanvas::Share(Text, Text) { Find<EditorShare>("Share Dialog"); }
