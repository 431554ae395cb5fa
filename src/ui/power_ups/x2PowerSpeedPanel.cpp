/*
 * Each frame OnUpdate adds the elapsed time to two separate waits, one for power and one for
 * speed, once the gate has been found open. When a wait is over, Show picks the kind and Present
 * puts it up; a countdown shared by both kinds then measures how long the offer has been up, until
 * HideX2 withdraws it. A wait gets its random length on withdrawal, but its elapsed seconds are
 * zeroed only in Present.
 */
#include "ui/power_ups/x2PowerSpeedPanel.h"

#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/cities/GameConfig.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "ui/gates/LockUI.h"
#include "ui/power_ups/VideoPowerupPanel.h"

void x2PowerSpeedPanel::Register(engine::Registry& types) {
  types.Class<x2PowerSpeedPanel, engine::Component>("x2PowerSpeedPanel")
      .Field("videoX2Power", &x2PowerSpeedPanel::videoX2Power)
      .Field("videoX2Speed", &x2PowerSpeedPanel::videoX2Speed)
      .Field("gate", &x2PowerSpeedPanel::gate)
      .Property("CountDownRatio", &x2PowerSpeedPanel::CountDownRatio)
      .Property("VideoX2Power", &x2PowerSpeedPanel::VideoX2Power)
      .Property("VideoX2Speed", &x2PowerSpeedPanel::VideoX2Speed)
      .Method("OnAdsChange", &x2PowerSpeedPanel::OnAdsChange)
      .Method("OnWatchVideoButton", &x2PowerSpeedPanel::OnWatchVideoButton)
      .Method("ShowX2Power", &x2PowerSpeedPanel::ShowX2Power)
      .Method("ShowX2Speed", &x2PowerSpeedPanel::ShowX2Speed);
}

void x2PowerSpeedPanel::Show() {
  const bool powerDue = power.IsOver() && !videoX2Power->ShowingOrActivated();
  const bool speedDue = speed.IsOver() && !videoX2Speed->ShowingOrActivated();
  // With both due, a draw of 0.3 shows speed and 0.7 falls through to power. With one due, the
  // draw cannot keep it back.
  if (speedDue && (!powerDue || engine::random::Value() <= 0.5f)) {
    ShowX2Speed();
  } else if (powerDue) {
    ShowX2Power();
  }
}

void x2PowerSpeedPanel::HideX2() {
  countdown = 0;
  const auto withdraw = [](VideoPowerupPanel& offer, Wait& wait) {
    // An offer that is neither up nor in force keeps its wait, so withdrawing power does not set
    // back the progress of speed.
    if (!offer.ShowingOrActivated()) return;
    offer.Hide();
    wait.Draw();
  };
  withdraw(*videoX2Speed, speed);
  withdraw(*videoX2Power, power);
}

void x2PowerSpeedPanel::HideX2Immediately() {
  videoX2Power->HideImmediately();
  videoX2Speed->HideImmediately();
  power.Draw();
  speed.Draw();
}

void x2PowerSpeedPanel::Wait::Draw() { nextTime = GameConfig::Instance().RandomVideoPowerupFrequency(); }

// Both waits start with 0 seconds counted out of 0, which already passes as over. The draw inside
// HideX2Immediately gives them a length before OnUpdate first tests them.
void x2PowerSpeedPanel::Begin() {
  begun = true;
  videoX2Power->x2PowerSpeedPanel = this;
  videoX2Speed->x2PowerSpeedPanel = this;
  HideX2Immediately();
}

void x2PowerSpeedPanel::OnUpdate() {
  if (!begun) {
    // Found open once, the gate stays open but for the lock.
    if (!Pellum::Settings::GetLockUI(gate->id)) return;
    Begin();
  }
  const float delta = engine::Time::Delta();
  // A wait stands still while its own offer is up or in force; the other one goes on counting.
  if (!videoX2Power->ShowingOrActivated()) power.countdown += delta;
  if (!videoX2Speed->ShowingOrActivated()) speed.countdown += delta;

  const bool worthOffering = adsAvailable && Cities::Current().HasUnlitBuilding();
  if (videoX2Power->Clickable() || videoX2Speed->Clickable()) {
    countdown += delta;
    // CountDownRatio changes with every frame here, so its bindings have to read it again: after 6
    // of the 15 seconds it is (15 - 6) / 15 = 0.6.
    RaiseChanged("progress");
    // An offer also goes early, when the ads run out or the city has no unlit building left.
    if (countdown >= OfferSeconds || !worthOffering) HideX2();
  } else if (worthOffering && !Pellum::Settings::LockUI() && !videoX2Power->Showing() &&
             !videoX2Speed->Showing()) {
    Show();
  }
}

void x2PowerSpeedPanel::Present(VideoPowerupPanel& offer, Wait& wait) {
  countdown = wait.countdown = 0;
  offer.Show();
}
