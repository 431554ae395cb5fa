#include "economy/Types.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/buildings/PlacerResources.h"
#include "economy/bulbs/BulbFactoryData.h"
#include "economy/bulbs/CityPathData.h"
#include "economy/cities/CitySelectors.h"
#include "economy/cities/GameConfig.h"
#include "economy/formulas/ParameterComponents.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableCurves.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/reflection/Registry.h"

void RegisterEconomyTypes(engine::Registry& types) {
  IParameter::Register(types);
  BaseParameters::Register(types);
  ParameterSelector::Register(types);
  ParameterObserver::Register(types);

  Upgradable::Register(types);
  ParameterUpgradable::Register(types);
  UpgradableManager::Register(types);

  MicroBoost::Register(types);
  BuildingData::Register(types);
  BlockData::Register(types);
  BuildingResources::Register(types);

  Parameters::Register(types);
  CityData::Register(types);
  Cities::Register(types);
  BuildingSelector::Register(types);
  CityParameterViewer::Register(types);
  GameConfig::Register(types);

  CityPathData::Register(types);
  BulbFactoryData::Register(types);

  types.Class<BoosterManager, engine::Asset>("BoosterManager");

  types.Class<PowerUpManager, engine::Asset>("PowerUpManager");
}
