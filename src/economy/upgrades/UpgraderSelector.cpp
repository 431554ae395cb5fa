/*
 * Looks the upgrader up afresh on each call, so the result follows a change of city.
 */
#include "economy/upgrades/UpgraderSelector.h"

#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

Upgradable* UpgraderSelector::Value() const {
  const engine::Member* property = Property();
  return property ? property->Get(engine::Value(*Cities::Current().upgradableManager)).Get<Upgradable>()
                  : nullptr;
}
