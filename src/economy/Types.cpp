/*
 * Enters the economy's classes into the reflection registry by calling the Register function of
 * each in a fixed sequence. Nothing is kept here: all results go into the registry that the caller
 * passes in. Classes are not discovered by themselves, so a new one that is to be registered along
 * with these needs a line of its own.
 */
#include "economy/Types.h"

#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/buildings/PlacerResources.h"
#include "economy/bulbs/BulbFactoryData.h"
#include "economy/bulbs/CityPathData.h"
#include "economy/cities/CitySelectors.h"
#include "economy/cities/GameConfig.h"
#include "economy/formulas/ParameterComponents.h"
#include "economy/offers/VideoQuickUpgradeController.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/seasons/EventViews.h"
#include "economy/skins/SkinManager.h"
#include "economy/upgrades/UpgradableCurves.h"
#include "economy/upgrades/UpgradableManager.h"
#include "economy/wheel/SpinItemManager.h"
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

  GlobalPrice::Register(types);
  // This call enters two classes, the record AbstractBooster.Data and then AbstractBooster itself.
  // Their bases, AbstractPersistentData and engine::Asset, have no line of their own in this
  // function.
  AbstractBooster::Register(types);
  Booster::Register(types);
  PremiumBoosterFinal::Register(types);
  BoosterGroup::Register(types);
  BoosterManager::Register(types);
  VideoQuickUpgradeController::Register(types);

  PowerUp::Register(types);
  PowerUpManager::Register(types);

  BulbSkinData::Register(types);
  SkinManager::Register(types);

  SpinItemData::Register(types);
  ISpinCounter::Register(types);
  SpinItemManager::Register(types);

  // The function stands in the global namespace, so the event classes need their full names;
  // ChristmasPresentTrigger below is global and does not.
  Pellum::Events::AbstractEvent::Register(types);
  Pellum::Events::ChristmasEvent::Register(types);
  Pellum::Events::HalloweenEvent::Register(types);
  Pellum::Events::EventManager::Register(types);
  Pellum::Events::EventView::Register(types);
  Pellum::Events::ChristmasEventView::Register(types);
  ChristmasPresentTrigger::Register(types);
}
