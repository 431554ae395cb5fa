/*
 * Turns taps into a speed multiplier that the economy reads as a parameter. A tap refills a
 * countdown; each update raises the interpolant while the countdown runs and lowers it afterwards,
 * and the curve turns the interpolant into the strength of the boost.
 */
#include "city/taps/TapProcessor.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "city/particles/UIParticle.h"
#include "core/input/InputManager.h"
#include "core/profile/Settings.h"
#include "core/sound/Vibrator.h"
#include "economy/formulas/BaseParameters.h"
#include "economy/formulas/Names.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "ui/hud/MainUI.h"

void TapProcessor::Register(engine::Registry& types) {
  types.Class<TapProcessor, engine::Component>("TapProcessor")
      .Field("tapInterpolantCurve", &TapProcessor::tapInterpolantCurve)
      .Field("noTapCountdownDuration", &TapProcessor::noTapCountdownDuration)
      .Field("MaxTapSpeedMultiplier", &TapProcessor::maxTapSpeedMultiplier)
      .Field("TapSpeedMultiplierParameter", &TapProcessor::tapSpeedMultiplierParameter)
      .With(InjectParameterAttribute{Names::TapSpeedMultiplier})
      .Property("TapSpeedMultiplier", &TapProcessor::TapSpeedMultiplier);
}

SecuredDouble TapProcessor::TapSpeedMultiplier() const { return tapSpeedMultiplierParameter->Value(); }

void TapProcessor::SetTapSpeedMultiplier(SecuredDouble value) {
  tapSpeedMultiplierParameter->SetValue(value);
}

void TapProcessor::OnCreate() {
  InputManager::Instance()->OnTap.Subscribe(this, &TapProcessor::OnTap);
  // The curve needs at least two keys; it is their times, not their values, that serve as bounds.
  minTapInterpolant = tapInterpolantCurve.Keys().at(0).time;
  maxTapInterpolant = tapInterpolantCurve.Keys().at(1).time;
}

void TapProcessor::OnUpdate() {
  const float delta = engine::Time::Delta();
  // Decided before the countdown is reduced, so the frame in which it runs out still rises.
  const bool rising = noTapCountdown > 0;
  if (rising) noTapCountdown -= delta;
  tapInterpolant =
      std::clamp(tapInterpolant + (rising ? delta : -delta), minTapInterpolant, maxTapInterpolant);
  const float strength = engine::Clamp01(tapInterpolantCurve.Evaluate(tapInterpolant));
  // A strength of 0 gives 1, the plain speed; with a maximum of 2, a strength of 0.5 gives 1.5.
  // Written in every update, so a value set from elsewhere lasts only until the next one.
  SetTapSpeedMultiplier(1 + (static_cast<float>(maxTapSpeedMultiplier) - 1) * strength);
}

void TapProcessor::OnTap() {
  // Refilled, not added to, so quick taps do not store up time.
  noTapCountdown = noTapCountdownDuration;
  OnTapped();
  Analytics::OnTapped();
}

void TapProcessor::OnTapped() {
  if (Pellum::Settings::VibrateEnabled()) Vibrator::Tap();
  MainUI::Instance()->uiParticle->SpawnTapParticle();
}
