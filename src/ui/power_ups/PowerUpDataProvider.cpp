/*
 * Follows the selected power-up while enabled and passes its changes on to the bindings as the
 * "default" filter. The subscription lasts from OnEnable to OnDisable.
 */
#include "ui/power_ups/PowerUpDataProvider.h"

#include "engine/reflection/Registry.h"

void PowerUpDataProvider::Register(engine::Registry& types) {
  types.Class<PowerUpDataProvider, engine::Component>("PowerUpDataProvider")
      .Field("powerUp", &PowerUpDataProvider::powerUp)
      .Property("PowerUp", &PowerUpDataProvider::PowerUp)
      .Property("Activated", &PowerUpDataProvider::Activated)
      .Property("Deactivated", &PowerUpDataProvider::Deactivated)
      .Method("TriggerChanged", &PowerUpDataProvider::TriggerChanged);
}

// An empty name means that nothing is selected, and the selector is then not asked for a value.
PowerUp* PowerUpDataProvider::PowerUp() const { return powerUp.name.empty() ? nullptr : powerUp.Value(); }

bool PowerUpDataProvider::Activated() const {
  // The leading colons are needed, since inside this class PowerUp names the method.
  const ::PowerUp* selected = PowerUp();
  return selected && selected->Activated();
}

void PowerUpDataProvider::OnEnable() {
  followed = PowerUp();
  if (followed) followed->Changed.Subscribe(this, &PowerUpDataProvider::OnPowerUpChanged);
}

void PowerUpDataProvider::OnDisable() {
  if (followed) followed->Changed.Unsubscribe(this, &PowerUpDataProvider::OnPowerUpChanged);
}
