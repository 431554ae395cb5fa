/*
 * Tells the travel screens how the two cities stand and carries out the journey between them.
 * Journey keeps no state and asks Cities and Settings at each call, so the button and the popups
 * work from the same facts. A click on the button leads to one of two popups, and OnGoNowClicked
 * in the second opens the destination if need be, charges for it, shuts the present city down and
 * loads the other scene.
 */
#include "ui/travel/TravelScreens.h"

#include <exception>

#include "analytics/hub/Analytics.h"
#include "city/root/City.h"
#include "city/root/SceneTransition.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"

using Pellum::Settings;

namespace {

/// Opens the city for good, or leaves it locked when its file cannot be written.
bool Unlocked(CityData& city) {
  try {
    city.Unlock();
    return true;
  } catch (const std::exception& error) {
    // Unlock may have set the flag before it threw. Clearing it keeps OtherCityLocked true, so the
    // next tap tries again.
    city.DataStorage().SetUnlocked(false);
    Logger::Error<ChangeCityPopup>("Could not open the other city, which stays locked: {0}", error.what());
    return false;
  }
}

}  // namespace

void Journey::Register(engine::Registry& types) {
  types.Class<Journey>("Journey")
      .Property("CurrentCity", &Journey::CurrentCity)
      .Property("OtherCity", &Journey::OtherCity)
      .Property("CurrentIsCity1", &Journey::CurrentIsCity1)
      .Property("TicketString", &Journey::TicketString)
      .Property("TicketProgress", &Journey::TicketProgress)
      .Property("OtherCityLocked", &Journey::OtherCityLocked);
  types.Class<ChangeCityButton, engine::Component, Journey>("ChangeCityButton")
      .Property("Enabled", &ChangeCityButton::Enabled)
      .Property("IsShowTicketCount", &ChangeCityButton::IsShowTicketCount)
      .Property("IsNotify", &ChangeCityButton::IsNotify)
      .Method("OnClicked", &ChangeCityButton::OnClicked);
  types.Class<DiscoverCityPopup, Popup, Journey>("DiscoverCityPopup");
  types.Class<ChangeCityPopup, Popup, Journey>("ChangeCityPopup")
      .Method("OnGoNowClicked", &ChangeCityPopup::OnGoNowClicked);
}

CityData& Journey::CurrentCity() const { return Cities::Current(); }

CityData& Journey::OtherCity() const { return Cities::OtherCity(); }

bool Journey::CurrentIsCity1() const { return CurrentCity().IsCity1(); }

std::string Journey::TicketString() const {
  // The count is not capped at the price: 60 tickets against 50 read "60/50".
  return engine::Format("{0}/{1}", Settings::Ticket().ToString(), OtherCity().RequiredTickets());
}

float Journey::TicketProgress() const {
  // Having enough gives 1 outright, which caps the progress and keeps a price of 0 out of the
  // division. 12 of 50 give 0.24, and 60 of 50 give 1.
  return EnoughTickets() ? 1 : (Settings::Ticket() / OtherCity().RequiredTickets()).AsFloat();
}

bool Journey::OtherCityLocked() const { return !OtherCity().DataStorage().Unlocked(); }

bool Journey::EnoughTickets() const { return Settings::Ticket() >= OtherCity().RequiredTickets(); }

bool ChangeCityButton::Enabled() const { return Settings::ShowTicket(); }

void ChangeCityButton::OnClicked() {
  // True only while the city is locked and tickets are short. An open city, or a locked one that
  // can be paid for, goes to ChangeCityPopup.
  if (IsShowTicketCount()) {
    GamePopupController::Instance()->Show<DiscoverCityPopup>();
  } else {
    GamePopupController::Instance()->Show<ChangeCityPopup>();
  }
}

void ChangeCityPopup::OnGoNowClicked() {
  // A second tap before the loading screen is up would switch the cities back.
  if (CurrentCity().CurrentState() != CityData::State::Operating) return;
  // Taken before the switch and used after it, when OtherCity would name the city being left.
  CityData& destination = OtherCity();
  if (OtherCityLocked()) {
    if (!EnoughTickets()) return;
    // A journey happens or costs nothing: the tickets go only once the city's file keeps it open.
    if (!Unlocked(destination)) return;
    Settings::SpendTicket(destination.RequiredTickets());
    Analytics::OnCityUnlocked(destination);
  }
  // Has to come before the switch, while the city being left is still the current one.
  City::Current()->ShutDown();
  Cities::Switch();
  SceneTransition::Instance()->LoadScene(destination.sceneName);
}
