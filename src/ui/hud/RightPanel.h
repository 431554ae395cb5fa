/*
 * Declares the column's widgets and the switches its bindings read. It has no lifecycle override
 * of its own, so it depends on MainUI to call Init.
 */
#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class BulbKingUI;
class IAPPackButton;
class PowerupShowing;
class VisitBlockButton;

/// The right column: the badges of running power-ups, and buttons that come and go.
class RightPanel : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  // OnPowerUpChanged raises "info", which has to stay in this list to match.
  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  // Needs the four badge handles and visitBlockButton to be set, as it dereferences them.
  void Init();

  bool EnableX2PowerCooldown() const;
  bool EnableX2SpeedCooldown() const;
  bool EnableReduceCooldown() const;
  bool EnableCandyRushCooldown() const;

  engine::Handle<PowerupShowing> x2PowerDuration;
  engine::Handle<PowerupShowing> x2SpeedDuration;
  engine::Handle<PowerupShowing> candyRushDuration;
  engine::Handle<PowerupShowing> reduceCostDuration;
  engine::Handle<BulbKingUI> bulbKingUI;
  engine::Handle<VisitBlockButton> visitBlockButton;
  engine::Handle<IAPPackButton> iapPackButton;

private:
  void OnPowerUpChanged() { RaiseChanged("info"); }
};
