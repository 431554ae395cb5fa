#pragma once

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/scene/Component.h"

/// Sells the candy rush for candies. Each purchase adds its full duration.
class CandyRushButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  SecuredDouble Cost() const;
  ::PowerUp* PowerUp() const { return powerUpSelector.Value(); }
  void Purchase();

private:
  PowerUpSelector powerUpSelector;
};
