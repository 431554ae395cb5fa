/*
 * Keeps the right column in step with four power-ups. Init subscribes to them and puts the column
 * into its hidden starting state; afterwards a change in one of them raises the "info" filter, and
 * the bindings read the Enable properties again.
 */
#include "ui/hud/RightPanel.h"

#include <array>

#include "economy/power_ups/PowerUpManager.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackButton.h"
#include "ui/king/BulbKingUI.h"
#include "ui/offers/VisitBlockButton.h"
#include "ui/power_ups/PowerupShowing.h"

void RightPanel::Register(engine::Registry& types) {
  types.Class<RightPanel, engine::Component>("RightPanel")
      .Field("x2PowerDuration", &RightPanel::x2PowerDuration)
      .Field("x2SpeedDuration", &RightPanel::x2SpeedDuration)
      .Field("candyRushDuration", &RightPanel::candyRushDuration)
      .Field("reduceCostDuration", &RightPanel::reduceCostDuration)
      .Field("bulbKingUI", &RightPanel::bulbKingUI)
      .Field("visitBlockButton", &RightPanel::visitBlockButton)
      .Field("iapPackButton", &RightPanel::iapPackButton)
      .Property("EnableX2PowerCooldown", &RightPanel::EnableX2PowerCooldown)
      .Property("EnableX2SpeedCooldown", &RightPanel::EnableX2SpeedCooldown)
      .Property("EnableReduceCooldown", &RightPanel::EnableReduceCooldown)
      .Property("EnableCandyRushCooldown", &RightPanel::EnableCandyRushCooldown);
}

void RightPanel::Init() {
  const PowerUpManager& powerUps = PowerUpManager::Instance();
  // All four share one handler, which does not ask which power-up changed: every binding on "info"
  // is refreshed, and each property answers for its own badge.
  for (PowerUp* powerUp : std::array<PowerUp*, 4>{&powerUps.VideoPower(), &powerUps.VideoSpeed(),
                                                  &powerUps.CostReducer(), &powerUps.CandyRush()}) {
    powerUp->Changed.Subscribe(this, &RightPanel::OnPowerUpChanged);
  }
  // Hidden without an animation, so that no badge is seen leaving as the display starts.
  for (PowerupShowing* badge : {x2PowerDuration, x2SpeedDuration, candyRushDuration, reduceCostDuration}) {
    badge->HideImmediately();
  }
  // Switches off the object above the button, so whatever else stands under that parent disappears
  // with it.
  visitBlockButton->Owner().Parent()->SetActive(false);
}

// This and the three getters below report the state of the badge, not of the power-up itself.
bool RightPanel::EnableX2PowerCooldown() const { return x2PowerDuration->Activated(); }

bool RightPanel::EnableX2SpeedCooldown() const { return x2SpeedDuration->Activated(); }

bool RightPanel::EnableReduceCooldown() const { return reduceCostDuration->Activated(); }

bool RightPanel::EnableCandyRushCooldown() const { return candyRushDuration->Activated(); }
