/*
 * Moves the camera to a scary bulb when the popup closes, unless the Halloween event says that it
 * has already notified.
 */
#include "ui/seasons/HalloweenPopup.h"

#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "city/walkers/Bulb.h"
#include "core/profile/Settings.h"
#include "economy/seasons/EventManager.h"
#include "engine/reflection/Registry.h"

void HalloweenPopup::Register(engine::Registry& types) {
  types.Class<HalloweenPopup, Popup>("HalloweenPopup");
}

void HalloweenPopup::OnDismissed() {
  Pellum::Events::HalloweenEvent& halloween = *Pellum::Events::EventManager::Instance().Halloween();
  if (halloween.DidNotify()) return;
  FocusDracula();
  // Reached even when FocusDracula found the camera locked, no city or no scary bulb, so the event
  // is notified whether or not the camera moved.
  halloween.Notify();
}

void HalloweenPopup::FocusDracula() {
  const City* city = City::Current();
  if (!city || Pellum::Settings::LockCamera()) return;
  const auto& scaryBulbs = city->BulbFactory().ScaryBulbs();
  if (!scaryBulbs.empty()) city->CameraController().FocusTo(scaryBulbs.front()->Owner().Position(), 0.5f);
}
