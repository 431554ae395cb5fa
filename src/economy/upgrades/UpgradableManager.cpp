/*
 * Runs a city's seven bulb upgraders as one group, passing each stage of the city's life on to all
 * of them through Upgradables. Wakeup has to run before Load, because waking an upgrader sets its
 * level to 1 and would wipe out a loaded one. Save and Prestige both end in the storage, one
 * record for each upgrader.
 */
#include "economy/upgrades/UpgradableManager.h"

#include "core/wiring/Selectors.h"
#include "engine/reflection/Registry.h"

void UpgradableManager::Register(engine::Registry& types) {
  using Self = UpgradableManager;
  auto manager = types.Class<Self, engine::Asset>("UpgradableManager");
  // Registers an upgrader twice: the field under its lower-case name for wiring, and the property
  // under the capitalised name that selectors use in data.
  const auto upgrader = [&](const char* fieldName, auto field, const char* propertyName, auto property) {
    manager.Field(fieldName, field)
        .Property(propertyName, property)
        .With(Pellum::PropertyIdentifierAttribute{});
  };
  upgrader("bulbAutobuyUpgrader", &Self::bulbAutobuyUpgrader, "BulbAutobuyUpgrader",
           &Self::BulbAutobuyUpgrader);
  upgrader("bulbCapacityUpgrader", &Self::bulbCapacityUpgrader, "BulbCapacityUpgrader",
           &Self::BulbCapacityUpgrader);
  upgrader("bulbCostUpgrader", &Self::bulbCostUpgrader, "BulbCostUpgrader", &Self::BulbCostUpgrader);
  upgrader("bulbFrequencyUpgrader", &Self::bulbFrequencyUpgrader, "BulbFrequencyUpgrader",
           &Self::BulbFrequencyUpgrader);
  upgrader("bulbPowerUpgrader", &Self::bulbPowerUpgrader, "BulbPowerUpgrader", &Self::BulbPowerUpgrader);
  upgrader("bulbSpecialUpgrader", &Self::bulbSpecialUpgrader, "BulbSpecialUpgrader",
           &Self::BulbSpecialUpgrader);
  upgrader("bulbSpeedUpgrader", &Self::bulbSpeedUpgrader, "BulbSpeedUpgrader", &Self::BulbSpeedUpgrader);
  manager.Method("ResetVideoOffer", &Self::ResetVideoOffer);
}

// The loops below dereference every entry, so all seven handles must be wired before Wakeup.
std::array<Upgradable*, 7> UpgradableManager::Upgradables() const {
  return {bulbAutobuyUpgrader, bulbCapacityUpgrader, bulbCostUpgrader, bulbFrequencyUpgrader,
          bulbPowerUpgrader,   bulbSpecialUpgrader,  bulbSpeedUpgrader};
}

void UpgradableManager::Wakeup() {
  for (Upgradable* upgrader : Upgradables()) {
    // Without a manager an upgrader finds no video offer available.
    upgrader->SetManager(this);
    upgrader->Wakeup();
  }
  capacityFrequencyCoordinator.Register(*bulbCapacityUpgrader);
  capacityFrequencyCoordinator.Register(*bulbFrequencyUpgrader);
  speedSpecialCoordinator.Register(*bulbSpeedUpgrader);
  speedSpecialCoordinator.Register(*bulbSpecialUpgrader);
}

void UpgradableManager::Load(const IPersistentDataStorage& storage) {
  for (Upgradable* upgrader : Upgradables()) upgrader->Load(storage);
}

void UpgradableManager::Save(IPersistentDataStorage& storage) {
  for (Upgradable* upgrader : Upgradables()) storage.Store(*upgrader);
}

// Each upgrader stores its own record as it goes back to level 1, so no Save is needed afterwards.
void UpgradableManager::Prestige(IPersistentDataStorage& storage) {
  for (Upgradable* upgrader : Upgradables()) upgrader->Prestige(storage);
}

void UpgradableManager::ResetVideoOffer() {
  for (Upgradable* upgrader : Upgradables()) upgrader->ResetVideoOffer();
}
