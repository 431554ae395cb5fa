#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Group;
class Image;
}  // namespace engine

/// A full-screen picture that fades in, counts down and goes.
class MockAd : public engine::Component {
public:
  using Action = std::function<void()>;

  /// Registers every kind of mock ad.
  static void Register(engine::Registry& types);

  void OnClickFinish() { End(complete); }

protected:
  void Play(Action onComplete);
  /// Hides the view, then runs the callback and forgets it.
  void End(Action& callback);

private:
  engine::Routine Run();

  engine::Handle<engine::Group> canvasGroup;
  engine::Handle<engine::Image> background;
  engine::Handle<engine::Image> indicator;
  float fadeDuration = 0.2f;
  float adDuration = 5;
  std::string imageTags = "landscape,nature";
  Action complete;
};

/// The mock of an ad between two moments of play.
class EditorInterstitialAd : public MockAd {
public:
  void Show(Action callback) { Play(std::move(callback)); }
};

/// The mock of a rewarded video, which the player may break off.
class EditorIncentivizedAd : public MockAd {
public:
  void Show(Action onComplete, Action onNotComplete);
  void OnClickInterrupt() { End(notComplete); }

  engine::Handle<engine::SceneObject> interruptButton;

private:
  Action notComplete;
};

/// The mock of a banner. The game has none, so it hides itself.
class EditorBannerAd : public engine::Component {
public:
  struct BannerSize {
    int width = 0;
    int height = 0;

    std::string ToString() const;
  };

  /// A screen's width, in pixels and in density-independent units.
  struct Resolution {
    int pixelWidth = 0;
    float independentWidth = 0;
  };

  static const BannerSize BannerPhone;
  static const BannerSize BannerTablet;

  static EditorBannerAd* Banner();
  engine::Vec2 CanvasSize() const;
  /// From density-independent units to the canvas's.
  static BannerSize ActualBannerSize(Resolution resolution, BannerSize size, engine::Vec2 canvasSize);

private:
  void OnEnable() override { Owner().SetActive(false); }
};
