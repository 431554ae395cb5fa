#pragma once

#include <optional>
#include <string>

#include "economy/boosters/AbstractBooster.h"

class AbstractEvaluator;

/// A boost to a whole city's gold, bulb power or offline income.
class PremiumBoosterFinal : public AbstractBooster {
public:
  /// In data: `[PowerMultiplier, 2]`.
  struct BoostInfo {
    enum class Type { GoldMultiplier, PowerMultiplier, OfflineBoost };

    SecuredDouble Value() const { return type == Type::OfflineBoost ? multiplier / 100 : multiplier; }

    Type type = Type::GoldMultiplier;
    SecuredDouble multiplier = 1;  ///< Per cent, for an offline boost.
  };

  static void Register(engine::Registry& types);

  ::Parameter& Parameter() override;
  std::string Description() const override;
  void Wakeup() override;
  void AutoDescriptionKey() override;

  /// Cell boosters multiply one another; the others add up their excess over 1.
  bool IsCellBooster() const { return isCellBooster; }
  void SetIsCellBooster(bool value) { isCellBooster = value; }
  AbstractEvaluator& TargetEvaluator() const;

  BoostInfo info;

private:
  void DoActivate() override;
  void DoDeactivate() override;

  engine::Handle<AbstractEvaluator> goldMultiplierProduct;
  engine::Handle<AbstractEvaluator> goldMultiplierSum;
  engine::Handle<AbstractEvaluator> powerMultiplierProduct;
  engine::Handle<AbstractEvaluator> powerMultiplierSumNoVideo;
  engine::Handle<AbstractEvaluator> offlineBonusMultiplier;
  std::optional<::Parameter> parameter;
  bool isCellBooster = false;
};

/// A city-wide boost from the diamond shop.
class RoyalBoosterFinal final : public PremiumBoosterFinal {};
