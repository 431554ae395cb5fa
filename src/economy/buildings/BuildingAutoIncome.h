#pragma once

#include <string>

#include "economy/formulas/Evaluators.h"

/// The gold that a building earns in a period without the player, before the city's multiplier. A building
/// that must be tapped earns one cycle at most.
class BuildingAutoIncome final : public AbstractEvaluator {
public:
  /// `value` is gold a second; `duration` and `period` are seconds.
  BuildingAutoIncome(IParameter& value, IParameter& duration, IParameter& period);

  /// The cycles that are paid in a period.
  static double Cycles(double period, double duration, bool autoCollected);

  void SetValue(SecuredDouble) override {}
  std::string Description() const override { return Name(); }
  void SetLit(bool value) { lit.SetValue(value ? 1 : 0); }
  void SetAutoCollected(bool value) { autoCollected.SetValue(value ? 1 : 0); }

private:
  double Compute() const override;

  Parameter lit{"Lit"};
  Parameter autoCollected{"AutoCollected"};
};
