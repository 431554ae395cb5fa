/*
 * Checks and pays a price against the balance of its currency. Gold and cells belong to whichever
 * city is current at the time of the call, so the answer can change with the city, while the other
 * three go through the shared settings.
 */
#include "economy/boosters/GlobalPrice.h"

#include <stdexcept>

#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

using Pellum::Settings;

void GlobalPrice::Register(engine::Registry& types) {
  // The names follow the order of the enumerators. A new currency needs a name here and a case in
  // both switches below.
  types.Enum<Currency>("GlobalPrice.Currency", {"Gold", "Cell", "Diamond", "Ticket", "Candies"});
  types.Class<GlobalPrice>("GlobalPrice")
      .Field("currency", &GlobalPrice::currency)
      .Field("value", &GlobalPrice::value);
}

bool GlobalPrice::Affordable() const {
  switch (currency) {
    // A balance equal to the price is enough.
    case Currency::Gold: return Cities::Current().Gold() >= value;
    case Currency::Cell: return Cities::Current().Cell() >= value;
    case Currency::Diamond: return Settings::Diamond() >= value;
    case Currency::Ticket: return Settings::Ticket() >= value;
    case Currency::Candies: return Settings::Candies() >= value;
  }
  // Reached only by a value outside the enumerators, as each case returns.
  throw std::out_of_range("currency");
}

void GlobalPrice::Pay() const {
  switch (currency) {
    case Currency::Gold: return Cities::Current().SpendGold(value);
    case Currency::Cell: return Cities::Current().SpendCell(value);
    case Currency::Diamond: return Settings::SpendDiamond(value);
    case Currency::Ticket: return Settings::SpendTicket(value);
    case Currency::Candies: return Settings::SpendCandies(value);
  }
  throw std::out_of_range("currency");
}

std::string GlobalPrice::ToString() const { return engine::Format("{0} {1}", value.ToString(), currency); }
