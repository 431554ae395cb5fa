#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/cities/CityData.h"

/// The game's two cities, and which of them is being played.
class Cities final : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  static Cities& Instance();
  static const std::vector<CityData*>& AllCities() { return Instance().cities; }
  /// On a first start this opens the first city and makes it the current one.
  static CityData& Current();
  static void ReloadCurrent() { current = nullptr; }
  static CityData& OtherCity();
  /// Written at once, and takes effect at the next ReloadCurrent.
  static void Switch();
  /// Of both cities together.
  static int PrestigeCount();

  static void Wakeup();
  static void Load();
  static void Launch();
  static void Save();
  /// True once every city is loaded.
  static bool Ready() { return Instance().ready; }

  /// Into the product's city, or into every city when it names none.
  static void BindProduct(const IProduct& product);
  static void HandleBuyStarterPack(const IProduct& product);

  /// What the offer-personalisation service is told about the player.
  static std::vector<std::pair<std::string, std::string>> AttributesForGameTune();

  CityData& City1() const { return *cities.at(0); }
  CityData& City2() const { return *cities.at(1); }
  /// "City 1", "City 2"
  std::vector<std::string> GetIdentifiers() const;
  CityData* Select(std::string_view identifier) const;

private:
  void OnLoaded() override;

  static inline CityData* current = nullptr;

  std::vector<CityData*> cities;
  bool ready = false;
};
