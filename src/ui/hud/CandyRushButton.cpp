/*
 * Sells an extension of the selected power-up for candies, at the price the Halloween event gives.
 */
#include "ui/hud/CandyRushButton.h"

#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "economy/seasons/EventManager.h"
#include "economy/seasons/HalloweenEvent.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"

void CandyRushButton::Register(engine::Registry& types) {
  types.Class<CandyRushButton, engine::Component>("CandyRushButton")
      .Field("powerUpSelector", &CandyRushButton::powerUpSelector)
      .Property("Cost", &CandyRushButton::Cost)
      .Property("PowerUp", &CandyRushButton::PowerUp)
      .Method("Purchase", &CandyRushButton::Purchase);
}

SecuredDouble CandyRushButton::Cost() const {
  return Pellum::Events::EventManager::Instance().Halloween()->CandyRushCost();
}

// Holding exactly the cost is enough: 50 candies against a cost of 50 pass the test and leave 0.
// With fewer, a notice is shown and neither the candies nor the duration change.
void CandyRushButton::Purchase() {
  if (Pellum::Settings::Candies() < Cost()) {
    GamePopupController::Instance()->ShowNotice(T::_("Shop/Not enough candy"));
    return;
  }
  Pellum::Settings::SpendCandies(Cost());
  PowerUp()->ExtendDuration(PowerUp()->FinalDuration());
}
