/*
 * Plays mock ads as timed views and works out the size of the mock banner. Play shows the view and
 * starts Run, which fades it in, drains the indicator and then finishes through OnClickFinish, the
 * same method that is registered by name. End hides the view and runs the callback it is given.
 */
#include "analytics/simulation/MockAds.h"

#include <cmath>
#include <utility>

#include "analytics/simulation/Flickr.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"

namespace {

/// Tells `show` each frame what share of that much real time has passed, and 1 at the end.
engine::Routine Over(float seconds, std::function<void(float)> show) {
  const double start = engine::Time::Real();
  while (engine::Time::Real() - start < seconds) {
    show(static_cast<float>((engine::Time::Real() - start) / seconds));
    co_await engine::NextFrame();
  }
  // The loop stops before the full share has been shown, so it is shown here. With 0 seconds the
  // loop is skipped, nothing is divided by zero, and this is the only call.
  show(1);
}

}  // namespace

void MockAd::Register(engine::Registry& types) {
  types.Class<MockAd, engine::Component>("MockAd")
      .Field("canvasGroup", &MockAd::canvasGroup)
      .Field("background", &MockAd::background)
      .Field("indicator", &MockAd::indicator)
      .Field("fadeDuration", &MockAd::fadeDuration)
      .Field("adDuration", &MockAd::adDuration)
      .Field("imageTags", &MockAd::imageTags)
      .Method("OnClickFinish", &MockAd::OnClickFinish);
  types.Class<EditorInterstitialAd, MockAd>("EditorInterstitialAd");
  types.Class<EditorIncentivizedAd, MockAd>("EditorIncentivizedAd")
      .Field("interruptButton", &EditorIncentivizedAd::interruptButton)
      .Method("OnClickInterrupt", &EditorIncentivizedAd::OnClickInterrupt);
  types.Class<EditorBannerAd, engine::Component>("EditorBannerAd");
}

void MockAd::Play(Action onComplete) {
  complete = std::move(onComplete);
  Owner().SetActive(true);
  // Stops a Run left from an earlier Play, which would otherwise finish the new ad too soon.
  StopAllRoutines();
  indicator->SetFill(1);
  if (const auto picture = Flickr::Current()) {
    platform::log::Info(engine::Format("Flickr Texture {0}, {1}", picture->Width(), picture->Height()));
    background->SetTexture(picture);
  }
  StartRoutine(Run());
  // The picture for this ad has been chosen by now, so the download serves a later one.
  Flickr::Download(imageTags);
}

engine::Routine MockAd::Run() {
  co_await Over(fadeDuration, [this](float share) { canvasGroup->SetAlpha(share); });
  // The indicator runs from full to empty: after a quarter of adDuration it stands at 0.75.
  co_await Over(adDuration, [this](float share) { indicator->SetFill(1 - share); });
  OnClickFinish();
}

void MockAd::End(Action& callback) {
  // A view that is already hidden has ended, so a second call runs no callback.
  if (!Owner().ActiveSelf()) return;
  Owner().SetActive(false);
  // The view is hidden and the stored callback emptied before it runs. A callback may therefore
  // call Play again: its new action and its visible view would be lost if the cleaning up came
  // afterwards.
  if (const Action run = std::exchange(callback, nullptr)) run();
}

void EditorIncentivizedAd::Show(Action onComplete, Action onNotComplete) {
  // Stored before Play, which takes only the callback for a completed ad.
  notComplete = std::move(onNotComplete);
  interruptButton->SetActive(true);
  Play(std::move(onComplete));
}

const EditorBannerAd::BannerSize EditorBannerAd::BannerPhone{320, 50};
const EditorBannerAd::BannerSize EditorBannerAd::BannerTablet{728, 90};

std::string EditorBannerAd::BannerSize::ToString() const { return engine::Format("{0}x{1}", width, height); }

EditorBannerAd* EditorBannerAd::Banner() {
  return engine::World::Instance().Find<EditorBannerAd>(engine::Search::All);
}

engine::Vec2 EditorBannerAd::CanvasSize() const {
  // Needs a Canvas among the parents of the banner.
  return Owner().GetInParents<engine::Canvas>()->GetFrame().Size();
}

EditorBannerAd::BannerSize EditorBannerAd::ActualBannerSize(Resolution resolution, BannerSize size,
                                                            engine::Vec2 canvasSize) {
  // Converts the banner's width to whole pixels, then to canvas units, and takes the height from
  // the banner's proportions. For a 320x50 banner, an independentWidth of 640, a pixelWidth of
  // 1280 and a canvas 1000 wide, this gives 640 pixels, a width of 500 and a height of 78.125, cut
  // to 78. Both widths of the resolution are divisors and must not be 0.
  const double pixels = std::trunc(size.width / double{resolution.independentWidth} * resolution.pixelWidth);
  const double width = canvasSize.x * pixels / resolution.pixelWidth;
  return {static_cast<int>(width), static_cast<int>(width / size.width * size.height)};
}
