/*
 * Carries out the bottom bar's actions: it opens the season popups, aims the camera at a candy
 * building, and has the offer coordinator look again when gold changes. The handlers share no
 * state; each looks up the city or controller it needs at the moment of the call.
 */
#include "ui/hud/Footer.h"

#include "city/buildings/Building.h"
#include "city/camera/CameraController.h"
#include "city/root/City.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/reflection/Registry.h"
#include "ui/hud/BulbBuyButton.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/TopPopupController.h"
#include "ui/seasons/ChristmasPopup.h"

void Footer::Register(engine::Registry& types) {
  types.Class<Footer, engine::Component>("Footer")
      .Field("bulbBuyButton", &Footer::bulbBuyButton)
      .Method("ShowHalloweenPopup", &Footer::ShowHalloweenPopup)
      .Method("ShowChristmasPopup", &Footer::ShowChristmasPopup)
      .Method("FocusHalloweenBuilding", &Footer::FocusHalloweenBuilding)
      .Method("OnGoldChanged", &Footer::OnGoldChanged);
}

void Footer::ShowHalloweenPopup() { TopPopupController::Instance()->ShowHalloweenPopup(); }

void Footer::ShowChristmasPopup() {
  GamePopupController::Instance()->Show<ChristmasPopup>(true, SecuredDouble(0));
}

void Footer::FocusHalloweenBuilding() {
  if (Pellum::Settings::LockCamera()) return;
  const City& city = *City::Current();
  // List order decides, not distance. An entry that costs candies but has no building yet is
  // passed over, so the camera may go to the second such entry; if none qualifies, it stays where
  // it is.
  for (const BuildingData* data : city.CityData().Buildings()) {
    if (data->CandiesCost() > 0 && data->Building()) {
      city.CameraController().FocusTo(data->Building()->Owner().Position(), 0.5f);
      return;
    }
  }
}

void Footer::OnGoldChanged() {
  const CityData& city = Cities::Current();
  city.upgradableManager->CapacityFrequencyCoordinator().FindOffer(city.Gold());
}
