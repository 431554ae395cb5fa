/*
 * Holds the seven bulb upgraders of one city, gives access to them by name or as a list, and leads
 * them through waking, loading, saving and prestige. The upgraders reach back through it to the
 * city, whose lit buildings decide whether a video may be offered.
 */
#pragma once

#include <array>

#include "economy/upgrades/Upgradable.h"
#include "economy/upgrades/UpgradableVideoCoordinator.h"

// Inside the manager the accessor of the same name hides this class, so the type is written
// ::CityData there.
class CityData;

/// The seven bulb upgraders of a city.
class UpgradableManager : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  // These accessors dereference their handles, so they need the upgraders to be wired.
  Upgradable& BulbAutobuyUpgrader() const { return *bulbAutobuyUpgrader; }
  Upgradable& BulbCapacityUpgrader() const { return *bulbCapacityUpgrader; }
  Upgradable& BulbCostUpgrader() const { return *bulbCostUpgrader; }
  Upgradable& BulbFrequencyUpgrader() const { return *bulbFrequencyUpgrader; }
  Upgradable& BulbPowerUpgrader() const { return *bulbPowerUpgrader; }
  Upgradable& BulbSpecialUpgrader() const { return *bulbSpecialUpgrader; }
  Upgradable& BulbSpeedUpgrader() const { return *bulbSpeedUpgrader; }
  std::array<Upgradable*, 7> Upgradables() const;

  ::CityData& CityData() const { return *city; }
  // Keeps the address, so the city must outlive its use here. Set it before any upgrader checks
  // for an offer, which reads the city.
  void SetCityData(::CityData& value) { city = &value; }
  UpgradableVideoCoordinator& CapacityFrequencyCoordinator() { return capacityFrequencyCoordinator; }
  UpgradableVideoCoordinator& SpeedSpecialCoordinator() { return speedSpecialCoordinator; }

  void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  void Save(IPersistentDataStorage& storage);
  void Prestige(IPersistentDataStorage& storage);
  void ResetVideoOffer();

private:
  engine::Handle<Upgradable> bulbAutobuyUpgrader;
  engine::Handle<Upgradable> bulbCapacityUpgrader;
  engine::Handle<Upgradable> bulbCostUpgrader;
  engine::Handle<Upgradable> bulbFrequencyUpgrader;
  engine::Handle<Upgradable> bulbPowerUpgrader;
  engine::Handle<Upgradable> bulbSpecialUpgrader;
  engine::Handle<Upgradable> bulbSpeedUpgrader;

  ::CityData* city = nullptr;
  UpgradableVideoCoordinator capacityFrequencyCoordinator{"Capacity+Frequency"};
  UpgradableVideoCoordinator speedSpecialCoordinator{"Speed+Special"};
};
