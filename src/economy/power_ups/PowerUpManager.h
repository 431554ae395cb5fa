#pragma once

#include "economy/power_ups/PowerUp.h"

class BaseParameters;
class CityData;
class IPersistentDataStorage;
class Parameters;

/// A city's power-ups.
// Incomplete: only the calls that the city makes, and they do nothing.
class PowerUpManager : public engine::Asset {
public:
  PowerUp& CostReducer() { return costReducer; }

  void SetCityData(CityData&) {}
  /// Injects the set into every power-up.
  void Inject(const BaseParameters&) {}
  void Wakeup() {}
  void Load(const IPersistentDataStorage&) {}
  void BindParameters(Parameters&) {}
  void Resume() {}
  void Save(IPersistentDataStorage&) {}
  void Prestige(IPersistentDataStorage&) {}
  void PenaltyForTimeCheat() {}

private:
  PowerUp costReducer;
};
