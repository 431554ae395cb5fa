/*
 * Ties one bubble to one building at a time: Show() makes it the building's broker, and Hide()
 * undoes that and raises OnFinished, whether the player tapped the bubble or opened the building
 * directly.
 */
#include "ui/upgrades/UrgentUpgradeButton.h"

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"

void UrgentUpgradeButton::Register(engine::Registry& types) {
  types.Class<UrgentUpgradeButton, engine::Component>("UrgentUpgradeButton")
      .Field("offset", &UrgentUpgradeButton::offset)
      .Method("OnClicked", &UrgentUpgradeButton::OnClicked);
}

void UrgentUpgradeButton::Show(Building& target) {
  Owner().SetActive(true);
  building = &target;
  target.SetBroker(this);
  Owner().SetPosition(target.DataWrapper().CollectableTransform().Position() + offset);
}

void UrgentUpgradeButton::Hide() {
  // Makes a second Hide() harmless, as when opening the popup in OnClicked() has already led to
  // OnUpgradeOpened(), so OnFinished is raised once for each Show().
  if (!building) return;
  Owner().SetActive(false);
  building->SetBroker(nullptr);
  building = nullptr;
  OnFinished.Raise();
}

void UrgentUpgradeButton::OnClicked() {
  GamePopupController::Instance()->ShowBuildingPopup(*building);
  Hide();
}

void UrgentUpgradeButton::OnUpgradeOpened(Building& opened) {
  if (&opened == building) Hide();
}
