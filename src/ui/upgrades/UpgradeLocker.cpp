/*
 * Locks upgrades on creation if the current city has had no lit building, and unlocks at the first
 * OnLit from one of its buildings. Nothing here locks them again.
 */
#include "ui/upgrades/UpgradeLocker.h"

#include <utility>

#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

void UpgradeLocker::Register(engine::Registry& types) {
  types.Class<UpgradeLocker, engine::Component>("UpgradeLocker")
      .Property("UpgradeLocked", &UpgradeLocker::UpgradeLocked);
}

void UpgradeLocker::OnCreate() {
  const CityData& city = Cities::Current();
  upgradeLocked = !city.HadLitBuilding();
  if (upgradeLocked) {
    for (BuildingData* building : city.Buildings())
      building->OnLit.Subscribe(this, &UpgradeLocker::OnBuildingLit);
  }
  RaiseChanged();
}

void UpgradeLocker::OnBuildingLit() {
  // Each building is subscribed to, but only the first one lit finds the flag true and announces
  // the change.
  if (std::exchange(upgradeLocked, false)) RaiseChanged();
}
