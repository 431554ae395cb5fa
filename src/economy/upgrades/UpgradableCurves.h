#pragma once

#include "economy/formulas/ParameterSelector.h"
#include "economy/upgrades/Upgradable.h"

/// An upgrader that drives a city parameter along a straight line: baseValue + valueFactor * level.
class ParameterUpgradable : public Upgradable {
public:
  /// Registers the three kinds of upgrader.
  static void Register(engine::Registry& types);

  void Wakeup() override;
  SecuredDouble GetValue(int level) const override;

  BoundParameterSelector parameterSelector;
  SecuredDouble minCost;
  SecuredDouble minValue;
  SecuredDouble baseValue;
  SecuredDouble valueFactor;
};

/// A step costs baseCost + costFactor * level.
class LinearUpgradable final : public ParameterUpgradable {
public:
  using Upgradable::GetCost;
  SecuredDouble GetCost(int level) const override;

  SecuredDouble baseCost;
  SecuredDouble costFactor;
};

/// Costs grow geometrically, on one curve up to midLevel and on another beyond it.
class ExponentialUpgradable final : public ParameterUpgradable {
public:
  using Upgradable::GetCost;
  SecuredDouble GetCost(int level) const override;

  SecuredDouble baseCost0;
  SecuredDouble costFactor0;
  SecuredDouble baseCost1;
  SecuredDouble costFactor1;
  SecuredInt midLevel;
};

/// The price of the next bulb; its level counts the bulbs bought. The price is multiplied by costFactor0
/// below midLevel, rises by costFactor1 from there on, and stays put at the maximum level.
class BulbCostUpgradable final : public Upgradable {
public:
  void Wakeup() override;
  using Upgradable::GetCost;
  SecuredDouble GetCost(int level) const override;
  SecuredDouble GetValue(int) const override { return 0; }
  SecuredDouble Upgrade() override;

  SecuredDouble baseCost;
  SecuredInt midLevel;
  SecuredDouble costFactor0;
  SecuredDouble costFactor1;

private:
  bool ForSale() const override { return true; }
};
