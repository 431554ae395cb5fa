/*
 * Defines the opening steps, from the free bulbs to the first unlocked building, through the hooks
 * of BaseTutorial. CanPass tells whether a step can be skipped, Wakeup subscribes to the event
 * that ends it, and Show and Done add their own effects around the base versions. The two building
 * steps also lift the locks on the interface and the camera.
 */
#include "ui/tutorial/FirstSteps.h"

#include "city/buildings/Building.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "core/profile/Settings.h"
#include "economy/buildings/BlockData.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

using Pellum::EventType;
using Pellum::Settings;

void TutorialSpawnBulb::Register(engine::Registry& types) {
  types.Class<TutorialSpawnBulb, BaseTutorial>("TutorialSpawnBulb")
      .Field("preSpawn", &TutorialSpawnBulb::preSpawn);
  types.Class<TutorialBuyBulb, BaseTutorial>("TutorialBuyBulb");
  types.Class<TutorialTapToSpeedUp, BaseTutorial>("TutorialTapToSpeedUp");
}

bool TutorialSpawnBulb::CanPass() const { return Prestiged() || Settings::NotFirstTime(); }

void TutorialSpawnBulb::Show() {
  BaseTutorial::Show();
  City::Current()->BulbFactory().TutorialSpawn(preSpawn);
  // Makes CanPass true from now on, so the free bulbs are not sent out a second time.
  Settings::SetNotFirstTime(true);
  City::Current()->Save();
  Done();
}

bool TutorialBeforeFirstLight::CanPass() const {
  return Prestiged() || Cities::Current().Blocks().front()->FirstBuilding()->Lit();
}

void TutorialBuyBulb::Wakeup() {
  Hide();
  // Heard even before the step appears, so a player who buys a bulb early never sees it.
  On(EventType::BuyBulb, &BaseTutorial::Done);
}

void TutorialTapToSpeedUp::Show() {
  // Both delays count from the first call, so the step is on screen from about second 2 to second
  // 5.
  ShowAfter(2);
  DoneAfter(5);
}

void TutorialAtBuilding::Register(engine::Registry& types) {
  types.Class<TutorialAtBuilding, BaseTutorial>("TutorialAtBuilding")
      .Field("buildingData", &TutorialAtBuilding::buildingData)
      .Field("requiredGold", &TutorialAtBuilding::requiredGold)
      .Field("handTemplate", &TutorialAtBuilding::handTemplate);
  types.Class<TutorialUpgradeBuilding, TutorialAtBuilding>("TutorialUpgradeBuilding");
  types.Class<TutorialUnlockBuilding, TutorialAtBuilding>("TutorialUnlockBuilding");
}

bool TutorialAtBuilding::Available() const {
  return BaseTutorial::Available() && Cities::Current().Gold() >= requiredGold;
}

void TutorialAtBuilding::Show() {
  BaseTutorial::Show();
  engine::SceneObject& view = buildingData->Building()->Owner();
  hand = &engine::Instantiate(*handTemplate, &view);
  // Square to the camera, and nearer to it than any roof.
  hand->SetRotation(engine::Euler({45, 45, 0}));
  // Steps back 10 units against the hand's own forward direction, so the rotation must be set
  // first.
  hand->SetPosition(view.Position() - hand->Rotation() * engine::Forward * 10.0f);
}

void TutorialAtBuilding::Hide() {
  BaseTutorial::Hide();
  // Wakeup and Done also hide steps that were never shown, and those have no hand.
  if (hand) hand->Destroy();
}

bool TutorialUpgradeBuilding::Available() const {
  return buildingData->Lit() && TutorialAtBuilding::Available();
}

bool TutorialUpgradeBuilding::CanPass() const {
  // Counts in the first city whichever city is current. Two lit buildings are enough.
  return Prestiged() || Cities::Instance().City1().LitBuildingCountNoSpecial() > 1;
}

void TutorialUpgradeBuilding::Wakeup() {
  Hide();
  // A call through a member pointer is still virtual, so the Done below runs and the interface is
  // unlocked.
  On(EventType::OpenBuildingPopup, &BaseTutorial::Done);
}

void TutorialUpgradeBuilding::Show() {
  TutorialAtBuilding::Show();
  UnlockInterface();
}

void TutorialUpgradeBuilding::Done() {
  BaseTutorial::Done();
  // Stands outside BaseTutorial::Done, which returns early on a finished step. The manager locks
  // the interface at every start and relies on this call to open it again.
  UnlockInterface();
}

void TutorialUpgradeBuilding::UnlockInterface() {
  Settings::SetLockUI(false);
  // Whatever is priced in gold asks again whether it can be bought.
  EventDispatcher::Instance().Dispatch(EventType::GoldChanged);
}

bool TutorialUnlockBuilding::Available() const {
  return buildingData->Unlockable() && !buildingData->Unlocked() && TutorialAtBuilding::Available();
}

bool TutorialUnlockBuilding::CanPass() const { return Prestiged() || buildingData->Unlocked(); }

void TutorialUnlockBuilding::Wakeup() {
  Hide();
  On(EventType::BuildingUnlocked, &BaseTutorial::Done);
}

void TutorialUnlockBuilding::Show() {
  TutorialAtBuilding::Show();
  // Ends the step even if the player unlocks nothing, and so frees the camera.
  DoneAfter(5);
}

void TutorialUnlockBuilding::Done() {
  BaseTutorial::Done();
  // Runs for a finished step too, for the same reason as the interface above.
  Settings::SetLockCamera(false);
}
