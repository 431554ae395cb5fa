#pragma once

#include "core/wiring/Selectors.h"
#include "economy/upgrades/UpgradableManager.h"

/// Names one of the current city's bulb upgraders. In data: `BulbPowerUpgrader`.
class UpgraderSelector : public Pellum::PropertySelector<UpgradableManager, Upgradable> {
public:
  /// None when there is no such upgrader.
  Upgradable* Value() const;
};
