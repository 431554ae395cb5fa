#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/wiring/Selectors.h"
#include "economy/power_ups/PowerUp.h"

class BaseParameters;
class CityData;
class IPersistentDataStorage;
class Parameters;

/// A city's five power-ups. It holds their time while an advertisement is showing.
class PowerUpManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  /// The current city's.
  static PowerUpManager& Instance();
  static std::vector<std::string> PowerUpNames();
  static const engine::Member* GetPowerUpField(std::string_view name);

  PowerUpGold& VideoGold() const { return *videoGold; }
  PowerUp& VideoSpeed() const { return *videoSpeed; }
  PowerUp& VideoPower() const { return *videoPower; }
  PowerUp& CostReducer() const { return *costReducer; }
  PowerUpCandyRush& CandyRush() const { return *candyRush; }
  std::array<PowerUp*, 5> PowerUps() const;
  /// Every power-up, with its id.
  std::vector<std::pair<std::string, PowerUp*>> Meta() const;

  ::CityData& CityData() const { return *city; }
  void SetCityData(::CityData& value) { city = &value; }
  /// Injects the set into every power-up.
  void Inject(const BaseParameters& parameters);
  void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  /// Lets the shop's products lengthen and strengthen the power-ups.
  void BindParameters(Parameters& parameters);
  void Resume();
  void Save(IPersistentDataStorage& storage);
  void Prestige(IPersistentDataStorage& storage);
  void PenaltyForTimeCheat();
  void Verify() const {}

private:
  struct PD {
    PowerUp* powerUp;
    double remaining;
  };

  void OnAdShown();
  void OnAdDismissed();

  engine::Handle<PowerUpGold> videoGold;
  engine::Handle<PowerUp> videoSpeed;
  engine::Handle<PowerUp> videoPower;
  engine::Handle<PowerUp> costReducer;
  engine::Handle<PowerUpCandyRush> candyRush;
  ::CityData* city = nullptr;
  std::vector<PD> ps;  ///< What was running when the advertisement began.
};

/// A power-up of the current city. In data: `VideoGold`, `VideoSpeed`, `VideoPower`, `CostReducer` or
/// `CandyRush`.
using PowerUpSelector = Pellum::PropertySelector<PowerUpManager, PowerUp>;
