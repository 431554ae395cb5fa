/*
 * Sends a fairy across the view at random intervals and opens FairyPopup when it is caught.
 * OnUpdate counts the time and starts Fly, which crosses one way and then back. A catch and a
 * finished flight both end in Hide, which parks the object off screen and draws the next wait.
 */
#include "ui/pickups/FlyContainer.h"

#include <cmath>
#include <utility>

#include "core/device/InputUtils.h"
#include "core/profile/Settings.h"
#include "economy/cities/GameConfig.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "ui/pickups/FairyPopup.h"
#include "ui/popups/GamePopupController.h"

void FlyContainer::Register(engine::Registry& types) {
  types.Class<FlyContainer, engine::Component>("FlyContainer")
      .Field("cam", &FlyContainer::cam)
      .Field("bonus", &FlyContainer::bonus)
      .Field("speed", &FlyContainer::speed)
      .Field("percentWidth", &FlyContainer::percentWidth)
      .Property("Showing", &FlyContainer::Showing)
      .Property("IsHalloween", &FlyContainer::IsHalloween)
      .Method("OnPressed", &FlyContainer::OnPressed)
      .Method("ForceShowFairyEditor", &FlyContainer::ForceShowFairyEditor);
}

void FlyContainer::Hide() {
  showing = false;
  countTime = 0;
  nextTimeShow = GameConfig::Instance().RandomFairyFrequency();
  Owner().SetLocalPosition(OutScreenPos());
  flight.Stop();
  RaiseChanged();
}

bool FlyContainer::IsHalloween() const { return Pellum::Settings::IsHalloween(); }

void FlyContainer::OnUpdate() {
  // Cleared even when the pointer is over UI, so that press can't catch the fairy in a later
  // frame.
  if (std::exchange(pressed, false) && !InputUtils::IsPointerOverUI()) Catch();

  countTime += engine::Time::Delta();
  if (countTime < nextTimeShow || showing || Pellum::Settings::LockUI()) return;
  // Reset even if no video is ready, so the next try comes after another full wait.
  countTime = 0;
  if (Mediation::IsRewardedAvailable()) ShowFairy();
}

void FlyContainer::Catch() {
  Hide();
  GamePopupController::Instance()->Show<FairyPopup>(true, GameConfig::Instance().GetRandomBonus());
}

void FlyContainer::ShowFairy() {
  showing = true;
  bonus->SetText("200");
  flight.Stop();
  flight = StartRoutine(Fly());
  RaiseChanged();
}

engine::Routine FlyContainer::Fly() {
  co_await Cross(0.5f, -0.625f);
  co_await Cross(-0.5f, 0.625f);
  Hide();
}

engine::Routine FlyContainer::Cross(float from, float to) {
  const float direction = to > from ? 1 : -1;
  float seconds = 0;
  // The sign makes one test serve both ways: from 0.5 to -0.625 it starts at -1.125 * -1 = 1.125
  // and falls to 0.
  for (float height = from; (to - height) * direction > 0;) {
    Owner().SetLocalPosition(ConvertPos(engine::Vec2(percentWidth * std::sin(seconds), height) * ViewSize()));
    co_await engine::NextFrame();
    seconds += engine::Time::Delta();
    // Height is a share of the view, so speed is divided by the view's height: 2 over 10 adds 0.2
    // a second.
    height += direction * speed * engine::Time::Delta() / ViewSize().y;
  }
}

engine::Vec2 FlyContainer::ViewSize() const { return cam->Volume().Size(); }
