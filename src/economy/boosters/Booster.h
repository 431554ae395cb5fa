#pragma once

#include <optional>
#include <string>

#include "economy/boosters/AbstractBooster.h"

class BlockData;
class BuildingData;
class IBoosterTarget;

/// Multiplies the gold or the speed of one block or building, or collects a building's income by itself.
class Booster : public AbstractBooster {
public:
  /// In data: `[GoldMultiplier, 3]`.
  struct BoostInfo {
    enum class Type { GoldMultiplier, SpeedMultiplier, AutoCollect };

    Type type = Type::GoldMultiplier;
    SecuredDouble multiplier = 1;
  };

  static void Register(engine::Registry& types);

  ::Parameter& Parameter() override;
  std::string TargetName() const override;
  /// Only once its block is unlocked or its building lit.
  bool ShouldDisplay() const override;
  std::string Description() const override;
  void Wakeup() override;
  void Purchase() override;
  void AutoDescriptionKey() override;

  std::string Name() const;
  // Each is none when the target is of another kind.
  IBoosterTarget* Target() const;
  BlockData* TargetBlock() const;
  BuildingData* TargetBuilding() const;

  engine::Handle<engine::Asset> target;
  BoostInfo info;

private:
  void DoActivate() override { Apply(true); }
  void DoDeactivate() override { Apply(false); }
  void Apply(bool active);
  engine::Sprite* DefaultIcon() const;

  std::optional<::Parameter> parameter;
};

/// A block or building booster that analytics reports apart.
class PremiumBooster final : public Booster {};
