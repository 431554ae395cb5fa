#pragma once

#include "engine/assets/Asset.h"

class BaseParameters;
class CityData;
class IPersistentDataStorage;

/// A city's groups of boosters.
// Incomplete: only the calls that the city makes, and they do nothing.
class BoosterManager : public engine::Asset {
public:
  void SetCityData(CityData&) {}
  /// Injects the set into every booster.
  void Inject(const BaseParameters&) {}
  void Wakeup() {}
  void Load(const IPersistentDataStorage&) {}
  void Launch() {}
  void Save(IPersistentDataStorage&) {}
  void Prestige(IPersistentDataStorage&) {}
};
