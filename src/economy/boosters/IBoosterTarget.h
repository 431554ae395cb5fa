#pragma once

class ProductEvaluator;

/// What a booster can aim at: a block or a building.
class IBoosterTarget {
public:
  virtual ~IBoosterTarget() = default;

  virtual bool AutoCollect() const = 0;
  virtual void SetAutoCollect(bool value) = 0;
  /// Multiplies the length of a cycle, so a speed boost joins it as 1 / multiplier.
  virtual ProductEvaluator& SpeedMultiplierParameter() = 0;
  virtual ProductEvaluator& GoldMultiplierParameter() = 0;
};
