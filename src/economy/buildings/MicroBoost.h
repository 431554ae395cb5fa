#pragma once

#include <memory>
#include <string>

#include "economy/formulas/Parameter.h"

enum class MicroType { Speed, Money };

/// A milestone of a building: from its level on, income is multiplied or the cycle shortened.
class MicroBoost {
public:
  static void Register(engine::Registry& types);

  std::string Description() const;
  /// What it adds to the building's value or duration product.
  ::Parameter& Parameter();
  bool Activated() const { return activated; }
  /// The visual stage that the building has at this milestone, from 0.
  int EvoledIndex() const { return evoledIndex; }

  int level = 0;
  MicroType type = MicroType::Speed;
  SecuredDouble multiplier = 2;
  bool evolved = false;  ///< The building's model changes here.

private:
  friend class BuildingData;

  bool activated = false;
  int evoledIndex = 0;
  std::shared_ptr<::Parameter> parameter;
};
