#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/wiring/Selectors.h"
#include "economy/boosters/BoosterGroup.h"

class BaseParameters;
class CityData;

/// A city's three groups of boosters: those for gold, for cells and for diamonds.
class BoosterManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  /// The current city's.
  static BoosterManager& Instance();

  ::BoosterGroup& BoosterGroup() const { return *boosterGroup; }
  ::BoosterGroup& PremiumGroup() const { return *premiumGroup; }
  ::BoosterGroup& RoyalGroup() const { return *royalGroup; }
  std::array<::BoosterGroup*, 3> Groups() const { return {boosterGroup, premiumGroup, royalGroup}; }
  ::BoosterGroup& operator[](int index) const { return *Groups().at(index); }
  int Count() const { return static_cast<int>(Groups().size()); }
  /// Every booster, with its id.
  std::vector<std::pair<std::string, AbstractBooster*>> Meta() const;

  ::CityData& CityData() const { return *city; }
  void SetCityData(::CityData& value) { city = &value; }
  /// Injects the set into every booster.
  void Inject(const BaseParameters& parameters);
  void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  void Launch();
  void Save(IPersistentDataStorage& storage);
  void Prestige(IPersistentDataStorage& storage);

private:
  engine::Handle<::BoosterGroup> boosterGroup;
  engine::Handle<::BoosterGroup> premiumGroup;
  engine::Handle<::BoosterGroup> royalGroup;
  ::CityData* city = nullptr;
};

/// A group of the current city. In data: `BoosterGroup`, `PremiumGroup` or `RoyalGroup`.
using BoosterGroupSelector = Pellum::PropertySelector<BoosterManager, BoosterGroup>;
