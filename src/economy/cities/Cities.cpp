/*
 * Runs the cities as a group: the life-cycle calls and product purchases go through here and are
 * passed on to the cities concerned. Wakeup has to come before Load, and Load before Launch,
 * because each city builds its parameters in the first and reads its file into them in the second.
 * The city being played is cached in a static pointer, while the settings hold its id. Switch
 * changes the id alone, so the pointer stays as it is until ReloadCurrent clears it.
 */
#include "economy/cities/Cities.h"

#include <algorithm>
#include <exception>

#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/storage/SettingsDataStorage.h"
#include "core/wiring/Selectors.h"
#include "economy/cities/DesignRules.h"
#include "economy/cities/IProduct.h"
#include "economy/cities/Identifiers.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/store/Store.h"

void Cities::Register(engine::Registry& types) {
  types.Class<Cities, engine::Asset>("Cities")
      .Field("cities", &Cities::cities)
      .Property("City1", &Cities::City1)
      .With(Pellum::PropertyIdentifierAttribute{})
      .Property("City2", &Cities::City2)
      .With(Pellum::PropertyIdentifierAttribute{})
      .Property("Instance", &Cities::Instance)
      .Property("Current", &Cities::Current)
      .Property("OtherCity", &Cities::OtherCity)
      .Property("PrestigeCount", &Cities::PrestigeCount)
      .Property("Ready", &Cities::Ready)
      .Method("Switch", &Cities::Switch);
}

Cities& Cities::Instance() {
  // Loaded at the first call; the reference is then kept for the rest of the process.
  static Cities& instance = engine::Assets::Load<Cities>("Cities");
  return instance;
}

void Cities::OnLoaded() { CheckDesignRules(cities); }

CityData& Cities::Current() {
  if (current) return *current;
  SettingsDataStorage& settings = SettingsDataStorage::Instance();
  // An id that matches no city, as on a first start, falls through to the first city below.
  const auto stored = std::ranges::find(AllCities(), settings.CurrentCity(), &CityData::id);
  if (stored != AllCities().end()) return *(current = *stored);

  // The pointer is set before Unlock, because opening a new city file sets the starter gold and
  // raises events; a listener that asks for the current city then gets this one.
  current = &Instance().City1();
  current->Unlock();
  settings.SetCurrentCity(current->id);
  return *current;
}

CityData& Cities::OtherCity() {
  return &Current() == &Instance().City1() ? Instance().City2() : Instance().City1();
}

void Cities::Switch() {
  SettingsDataStorage& settings = SettingsDataStorage::Instance();
  // OtherCity goes by the cached pointer, so a second Switch before ReloadCurrent stores the same
  // city again and does not switch back.
  settings.SetCurrentCity(OtherCity().id);
  // The game must open where the player went, even when it dies on the way there.
  try {
    settings.Save();
  } catch (const std::exception& error) {
    // A failed write is only logged. The new id stays in the settings in memory, so the switch
    // still goes ahead in this session.
    Logger::Error<Cities>("Could not save the city to open: {0}", error.what());
  }
}

int Cities::PrestigeCount() {
  return Instance().City1().DataStorage().PrestigeCount() + Instance().City2().DataStorage().PrestigeCount();
}

void Cities::Wakeup() {
  int index = 0;
  for (CityData* city : AllCities()) {
    // The index is the position in the list and is set before the city wakes, since IsCity1 and
    // the attribute names depend on it.
    city->SetIndex(index++);
    city->Wakeup();
    int level = 0;
    // The count starts at 0 again in each city and follows the blocks in order of price, unlike
    // the block's own index, which follows the design order.
    for (BlockData* block : city->Blocks()) block->SetGlobalLevelIndex(level++);
  }
}

void Cities::Load() {
  for (CityData* city : AllCities()) city->Load();
  // Set last, so an exception from a city's Load leaves Ready false.
  Instance().ready = true;
}

void Cities::Launch() {
  for (CityData* city : AllCities()) city->Launch();
}

void Cities::Save() {
  for (CityData* city : AllCities()) city->Save();
}

void Cities::BindProduct(const IProduct& product) {
  Logger::Log<Cities>("BindProduct {0}", product.ID());
  for (CityData* city : AllCities()) {
    if (!product.City() || product.City() == city) city->BindProduct(product);
  }
}

void Cities::HandleBuyStarterPack(const IProduct& product) {
  for (CityData* city : AllCities()) {
    // A product that names no city matches none here and pays out nothing, whereas BindProduct
    // gives it to every city.
    if (product.City() == city) city->HandleBuyPack(product);
  }
}

std::vector<std::string> Cities::GetIdentifiers() const { return IdentifiersOf("City", cities); }

CityData* Cities::Select(std::string_view identifier) const { return SelectFrom("City", cities, identifier); }

std::vector<std::pair<std::string, std::string>> Cities::AttributesForGameTune() {
  std::vector<std::pair<std::string, std::string>> attributes{
      {"diamond", Pellum::Settings::Diamond().ToPlainString()},
      {"rewarded_watched", std::to_string(Mediation::WatchVideoCount())},
      {"total_prchased", engine::ToText(Store::PaymentSum())}};
  for (const CityData* city : AllCities()) {
    // The names count from 1, so index 0 gives "city1_gold". They are distinct only after Wakeup
    // has numbered the cities.
    attributes.emplace_back(engine::Format("city{0}_gold", city->Index() + 1), city->Gold().ToPlainString());
  }
  return attributes;
}
