#pragma once

#include <optional>

#include "core/binding/IDataProvider.h"
#include "core/profile/Settings.h"
#include "economy/offers/VideoPurpose.h"
#include "engine/scene/Callbacks.h"
#include "ui/widgets/RippleBase.h"
#include "ui/widgets/Switcher.h"

/// Reports that the player asked for a video. False, after the "no ads" alert, when there is none.
bool AttemptVideo(VideoPurpose type);

/// A button that plays a rewarded video, for screens with no code of their own.
class VideoHandler final : public RippleBase {
public:
  static void Register(engine::Registry& types);

  engine::Callbacks<> onComplete;

private:
  void OnClicked() override;

  VideoPurpose adType = VideoPurpose::None;
};

/// Takes one of two looks when it is enabled, by whether a video is ready.
class VideoButton final : public Switcher {
public:
  static void Register(engine::Registry& types);

  bool State() const override;
};

/// Tells the scene whether a video is ready, whenever that changes.
class VideoListener final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  bool Available() const { return available.value_or(false); }
  void SetAvailable(bool value);

  engine::Callbacks<bool> listener;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAdsChanged();

  std::optional<bool> available;
};

/// Lets a video button choose its regional layout.
class VideoButtonFlexible final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  bool IsChina() const { return Pellum::Settings::China(); }
  bool IsNotChina() const { return !IsChina(); }
};
