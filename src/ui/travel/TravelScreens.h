#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

class CityData;

/// What the screens of travel say about the two cities and the way to the other one.
class Journey : public DataProvider {
public:
  /// Registers all the screens of this file.
  static void Register(engine::Registry& types);

  CityData& CurrentCity() const;
  CityData& OtherCity() const;
  bool CurrentIsCity1() const;
  /// The tickets in hand against the price: "12/50".
  std::string TicketString() const;
  float TicketProgress() const;
  bool OtherCityLocked() const;
  bool EnoughTickets() const;
};

/// The button that leads to the other city, from the first ticket on.
class ChangeCityButton : public engine::Component, public Journey {
public:
  Filters BindingFilters() const override { return {"info"}; }

  bool Enabled() const;
  bool IsShowTicketCount() const { return OtherCityLocked() && !EnoughTickets(); }
  bool IsNotify() const { return OtherCityLocked() && EnoughTickets(); }
  void OnClicked();
};

/// Shows how many tickets the other city still takes.
class DiscoverCityPopup : public Popup, public Journey {};

/// Travels to the other city. Only the first journey costs tickets.
class ChangeCityPopup : public Popup, public Journey {
public:
  Filters BindingFilters() const override { return {"info"}; }

  void OnGoNowClicked();
};
