#pragma once

#include <optional>
#include <vector>

#include "ui/power_ups/PowerUpDataProvider.h"

namespace engine {
class Frame;
}

/// The money boost: a button that starts or extends it for a video, and the timer of a run.
class VideoGoldPanel final : public PowerUpDataProvider {
public:
  static void Register(engine::Registry& types);

  void OnWatchVideoButton();
  /// Slides the button and the timer to where they belong now. Bindings call it on every change.
  void AnimateAdsAndTimerButton(bool);
  void InitBtn();
  void OnAdsChanged(bool available);
  void SetRewardedAvaiable(bool) { TriggerChanged(); }
  /// Removing the ads takes the boost and its panel away.
  void OnParameterChanged();
  void ForceUpdateRectTransforms(bool);

  ::PowerUpGold* PowerUpGold() const { return dynamic_cast<::PowerUpGold*>(PowerUp()); }
  bool TrueNoAds() const;
  const std::vector<SecuredDouble>& ExtendDurations() const { return PowerUpGold()->extendedDurations; }
  SecuredDouble BonusDuration() const;
  /// Seconds that the next video gives.
  SecuredDouble EffectiveDuration() const;
  SecuredDouble EffectiveDurationMinutes() const { return EffectiveDuration() / 60; }
  bool ShouldPromote() const;

private:
  static constexpr const char* TIMER_X = "TimerX";
  static constexpr const char* TIMER_Y = "TimerY";

  void OnStart() override;
  void OnPowerChanged();
  void Extend(SecuredDouble seconds);

  void ShowAdsBtn();
  void HideAdsBtn();
  void InitAdsBtn();
  void ShowTimerBtn();
  void HideTimerBtn();
  void InitTimerBtn();
  void SlideTimerY(float to, float seconds);

  engine::Handle<engine::Frame> adsButton;
  engine::Handle<engine::Frame> timer;

  bool adsAvailable = false;
  bool clickable = false;
  std::optional<bool> activeAds;
  std::optional<bool> activeTimer;
};
