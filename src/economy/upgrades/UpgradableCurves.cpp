/*
 * Gives upgraders their cost and value curves. ParameterUpgradable ties the value to a node chosen
 * in data, and its two subclasses add a cost curve with minCost as the floor. BulbCostUpgradable
 * drives no city node: its result is the price itself, so its value is 0 and it has its own
 * Upgrade.
 */
#include "economy/upgrades/UpgradableCurves.h"

#include "engine/reflection/Registry.h"

void ParameterUpgradable::Register(engine::Registry& types) {
  types.Class<ParameterUpgradable, Upgradable>("ParameterUpgradable")
      .Field("parameterSelector", &ParameterUpgradable::parameterSelector)
      .Field("minCost", &ParameterUpgradable::minCost)
      .Field("minValue", &ParameterUpgradable::minValue)
      .Field("baseValue", &ParameterUpgradable::baseValue)
      .Field("valueFactor", &ParameterUpgradable::valueFactor);

  types.Class<LinearUpgradable, ParameterUpgradable>("LinearUpgradable")
      .Field("baseCost", &LinearUpgradable::baseCost)
      .Field("costFactor", &LinearUpgradable::costFactor);

  types.Class<ExponentialUpgradable, ParameterUpgradable>("ExponentialUpgradable")
      .Field("baseCost0", &ExponentialUpgradable::baseCost0)
      .Field("costFactor0", &ExponentialUpgradable::costFactor0)
      .Field("baseCost1", &ExponentialUpgradable::baseCost1)
      .Field("costFactor1", &ExponentialUpgradable::costFactor1)
      .Field("midLevel", &ExponentialUpgradable::midLevel);

  types.Class<BulbCostUpgradable, Upgradable>("BulbCostUpgradable")
      .Field("baseCost", &BulbCostUpgradable::baseCost)
      .Field("midLevel", &BulbCostUpgradable::midLevel)
      .Field("costFactor0", &BulbCostUpgradable::costFactor0)
      .Field("costFactor1", &BulbCostUpgradable::costFactor1);
}

void ParameterUpgradable::Wakeup() {
  Upgradable::Wakeup();
  // Comes before BindParameter, or the level 1 value would go to the upgrader's own parameter
  // instead of the chosen node.
  Drive(parameterSelector.Parameter());
  BindParameter();
  TriggerChanged();
}

SecuredDouble ParameterUpgradable::GetValue(int level) const {
  // The floor matters when valueFactor is negative: with baseValue 10, valueFactor -1 and minValue
  // 2, level 9 gives 2, not 1.
  return SecuredDouble::Max(baseValue + valueFactor * level, minValue);
}

SecuredDouble LinearUpgradable::GetCost(int level) const {
  return SecuredDouble::Max(baseCost + costFactor * level, minCost);
}

SecuredDouble ExponentialUpgradable::GetCost(int level) const {
  // With midLevel 10, level 10 costs baseCost0 * costFactor0^10 and level 11 costs baseCost1 *
  // costFactor1.
  const SecuredDouble cost =
      level <= midLevel ? baseCost0 * costFactor0.Pow(level) : baseCost1 * costFactor1.Pow(level - midLevel);
  return SecuredDouble::Max(cost, minCost);
}

void BulbCostUpgradable::Wakeup() {
  Upgradable::Wakeup();
  BindParameter();
  TriggerChanged();
}

SecuredDouble BulbCostUpgradable::GetCost(int level) const {
  if (level < midLevel) return baseCost * costFactor0.Pow(level - 1);
  // Carries on from the last multiplied price: with midLevel 5, level 4 costs baseCost *
  // costFactor0^3, and level 5 costs that plus costFactor1.
  return baseCost * costFactor0.Pow(midLevel - 2) + costFactor1 * (level - midLevel + 1);
}

// At the maximum the level stays, but the price is still returned. Listeners hear of a purchase
// through OnChanged, not OnUpgraded.
SecuredDouble BulbCostUpgradable::Upgrade() {
  SecuredDouble price = Price();
  if (!MaxUpgraded()) SetCurrentLevel(CurrentLevel() + 1);
  BindParameter();
  TriggerChanged();
  return price;
}
