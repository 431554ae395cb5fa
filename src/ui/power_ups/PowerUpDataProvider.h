#pragma once

#include "core/binding/IDataProvider.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/scene/Component.h"

/// Offers one of the city's power-ups to bindings.
class PowerUpDataProvider : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }
  void TriggerChanged() { RaiseChanged("default"); }

  /// None when none is selected.
  ::PowerUp* PowerUp() const;
  bool Activated() const;
  bool Deactivated() const { return !Activated(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnPowerUpChanged() { TriggerChanged(); }

  PowerUpSelector powerUp;
  engine::Handle<::PowerUp> followed;  ///< The current city may be another by the time it is disabled.
};
