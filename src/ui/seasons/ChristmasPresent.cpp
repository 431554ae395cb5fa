/*
 * Puts a bonus present into the city and passes its bonus to a popup when tapped. Setup acts only
 * when the wanted state differs from `showing`, while OnEventActivated goes straight to Show,
 * which starts a present that is already out afresh.
 */
#include "ui/seasons/ChristmasPresent.h"

#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"
#include "ui/seasons/ChristmasPopup.h"

void ChristmasPresent::Register(engine::Registry& types) {
  types.Class<ChristmasPresent, WanderingBox>("ChristmasPresent")
      .Field("boundingBox", &ChristmasPresent::boundingBox)
      .Method("OnEventActivated", &ChristmasPresent::OnEventActivated)
      .Method("Setup", &ChristmasPresent::Setup);
}

void ChristmasPresent::Setup(bool active) {
  if (active != showing) active ? Show() : Hide();
}

void ChristmasPresent::Show() {
  Hide();
  showing = true;
  // The bonus is fixed here, as the current city's income for a random period between 100 and 200,
  // so the popup gets this amount however late the tap comes.
  SetBonus(Cities::Current().IncomeForPeriod(engine::random::Range(100, 200)).Round());
  DropInto(boundingBox->WorldBounds());
}

void ChristmasPresent::OnTapped() {
  if (showing) GamePopupController::Instance()->Show<ChristmasPopup>(true, Bonus());
}
