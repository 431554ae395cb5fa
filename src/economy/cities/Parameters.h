#pragma once

#include <string_view>
#include <vector>

#include "economy/formulas/BaseParameters.h"
#include "economy/formulas/Evaluators.h"
#include "economy/formulas/Names.h"
#include "economy/formulas/TopHouseEvaluator.h"

class CityData;
class IProduct;

/// A city's formula graph. None of it is saved: at every start its leaves are set again by whatever drives
/// them, and blocks, buildings, boosters and products hang their own nodes under its evaluators.
class Parameters final : public BaseParameters {
public:
  static void Register(engine::Registry& types);
  static constexpr const char* Name = "Global Parameters";

  explicit Parameters(::CityData* city = nullptr);

  ::CityData* CityData() const { return city; }
  /// The set of that name; there is only this one.
  Parameters* GetParameters(std::string_view key);
  /// Attaches the lasting bonuses of a product that has been taken. One already attached is left as it is:
  /// a product held over from the last launch is granted after the launch has attached all that were taken.
  void BindProduct(const IProduct& product);
  void OnCellChanged(SecuredDouble cells);

  // Bulbs
  engine::Handle<Parameter> BulbCapacity;
  engine::Handle<AbstractEvaluator> BulbCapacityFinal;
  engine::Handle<Parameter> BulbFrequency;
  engine::Handle<IParameter> BulbFrequencyFinal;  ///< Seconds between two bulbs.
  engine::Handle<Parameter> BulbSpecial;
  engine::Handle<AbstractEvaluator> BulbSpecialFinal;  ///< The chance of a special bulb.

  // Bulb power
  engine::Handle<Parameter> BulbPower;
  engine::Handle<Parameter> MagicPowerMultiplier;
  engine::Handle<AbstractEvaluator> PowerMultiplierProduct;
  engine::Handle<Parameter> CandyRushPowerMultiplier;
  engine::Handle<AbstractEvaluator> PowerMultiplierSumNoVideo;
  engine::Handle<Parameter> VideoPowerMultiplier;
  engine::Handle<AbstractEvaluator> PowerMultiplierSum;
  engine::Handle<AbstractEvaluator> BulbPowerFinal;
  engine::Handle<IParameter> PowerMultiplierFinal;  ///< Always empty: no node has this name.

  // Bulb speed
  engine::Handle<Parameter> BulbSpeed;
  engine::Handle<Parameter> TapSpeedMultiplier;
  engine::Handle<Parameter> VideoSpeedMultiplier;
  engine::Handle<AbstractEvaluator> SpeedMultiplierFinal;
  engine::Handle<AbstractEvaluator> BulbSpeedFinal;

  // Gold
  engine::Handle<Parameter> CostReducer;  ///< The fraction taken off the upgrades of lit buildings.
  engine::Handle<Parameter> CellGoldBoost;
  engine::Handle<AbstractEvaluator> GoldMultiplierProduct;
  engine::Handle<Parameter> TrueNoAds;
  engine::Handle<Parameter> CandyRushGoldMultiplier;
  engine::Handle<AbstractEvaluator> GoldMultiplierSum;
  engine::Handle<Parameter> VideoGoldMultiplier;
  engine::Handle<AbstractEvaluator> GoldMultiplier;
  engine::Handle<AbstractEvaluator> GoldMultiplierNoVideo;
  engine::Handle<AbstractEvaluator> BuildingIncome;  ///< Gold a second, before the city's multiplier.
  engine::Handle<AbstractEvaluator> BuildingIncomeFinal;
  engine::Handle<::TopHouseEvaluator> TopHouseEvaluator;
  engine::Handle<Parameter> StarterPackHasX2Income;

  // Income while away
  engine::Handle<Parameter> AutoIncomePeriod;
  engine::Handle<AbstractEvaluator>
      CityAutoIncome;  ///< Gold in one AutoIncomePeriod, before the city's multiplier.
  engine::Handle<AbstractEvaluator> AutoIncomeFinal;
  engine::Handle<AbstractEvaluator> OfflineBonusMultiplier;
  engine::Handle<Parameter> OfflineMaxDuration;

  // Rewards for videos
  engine::Handle<Parameter> TimeTravelDurationBase;
  engine::Handle<AbstractEvaluator> ExtendedRVBonusDuration;
  engine::Handle<AbstractEvaluator> TimeTravelDurationFinal;
  engine::Handle<AbstractEvaluator> PowerRvBonus;
  engine::Handle<AbstractEvaluator> SpeedRvBonus;

  // Spare
  engine::Handle<Parameter> Dummy;
  engine::Handle<Parameter> LightMultiplier;

private:
  ::CityData* city;
  std::vector<const IProduct*> boundProducts;
};
