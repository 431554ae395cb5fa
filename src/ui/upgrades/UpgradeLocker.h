#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

/// Keeps upgrades off sale until the city's first building is lit, so that the gold goes on bulbs.
class UpgradeLocker : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  bool UpgradeLocked() const { return upgradeLocked; }

private:
  void OnCreate() override;
  void OnBuildingLit();

  bool upgradeLocked = false;
};
