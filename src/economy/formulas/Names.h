/*
 * Holds the strings by which the nodes of a city's formula graph are named, as compile-time
 * constants. A selector in data finds its node by the string, not by the C++ identifier, and the
 * two differ in several places. Changing a string therefore means changing the data that spells
 * it, while renaming an identifier touches code alone. The strings must stay distinct, which
 * ValidateProperties checks at run time against its own table.
 */
#pragma once

/// The names of a city's parameters.
struct Names {
  /// Logs every name that two constants spell.
  static void ValidateProperties();

  // The identifier and the string differ here: data has to spell the underscores.
  static constexpr const char* One = "__One__";
  static constexpr const char* Zero = "__Zero__";
  static constexpr const char* VideoGoldMultiplier = "VideoGoldMultiplier";
  // The string has no "Final" in it, unlike those of the other constants with that ending. Data
  // that asks for "GoldMultiplierFinal" does not match this name.
  static constexpr const char* GoldMultiplierFinal = "GoldMultiplier";
  // Spelled with a hyphen, as is GoldMultiplierSumWithVideo, whereas PowerMultiplierSumNoVideo has
  // none.
  static constexpr const char* GoldMultiplierNoVideo = "GoldMultiplier-NoVideo";
  static constexpr const char* GoldMultiplierSum = "GoldMultiplierSum";
  static constexpr const char* GoldMultiplierSumWithVideo = "GoldMultiplierSum-WithVideo";
  static constexpr const char* GoldMultiplierProduct = "GoldMultiplierProduct";
  static constexpr const char* LightMultiplier = "LightMultiplier";
  static constexpr const char* BuildingIncome = "BuildingIncome";
  static constexpr const char* BuildingIncomeFinal = "BuildingIncomeFinal";
  static constexpr const char* CityAutoIncome = "CityAutoIncome";
  static constexpr const char* AutoIncomePeriod = "AutoIncomePeriod";
  static constexpr const char* StarterPackHasX2Income = "StarterPackHasX2Income";
  static constexpr const char* AutoIncomeFinal = "AutoIncomeFinal";
  static constexpr const char* OfflineBonusMultiplier = "OfflineBonusMultiplier";
  static constexpr const char* TapSpeedMultiplier = "TapSpeedMultiplier";
  static constexpr const char* VideoSpeedMultiplier = "VideoSpeedMultiplier";
  static constexpr const char* SpeedMultiplierFinal = "SpeedMultiplierFinal";
  static constexpr const char* VideoPowerMultiplier = "VideoPowerMultiplier";
  static constexpr const char* PowerMultiplierFinal = "PowerMultiplierFinal";
  static constexpr const char* PowerMultiplierSum = "PowerMultiplierSum";
  static constexpr const char* PowerMultiplierSumNoVideo = "PowerMultiplierSumNoVideo";
  static constexpr const char* PowerMultiplierProduct = "PowerMultiplierProduct";
  static constexpr const char* MagicPowerMultiplier = "MagicPowerMultiplier";
  static constexpr const char* CostReducer = "CostReducer";
  // Each of the five bulb stats has a plain name and a Final one, and these are separate nodes. A
  // widget bound to "BulbPower" does not show what one bound to "BulbPowerFinal" shows.
  static constexpr const char* BulbCapacity = "BulbCapacity";
  static constexpr const char* BulbCapacityFinal = "BulbCapacityFinal";
  static constexpr const char* BulbFrequency = "BulbFrequency";
  static constexpr const char* BulbFrequencyFinal = "BulbFrequencyFinal";
  static constexpr const char* BulbPower = "BulbPower";
  static constexpr const char* BulbPowerFinal = "BulbPowerFinal";
  static constexpr const char* BulbSpeed = "BulbSpeed";
  static constexpr const char* BulbSpeedFinal = "BulbSpeedFinal";
  static constexpr const char* BulbSpecial = "BulbSpecial";
  static constexpr const char* BulbSpecialFinal = "BulbSpecialFinal";
  static constexpr const char* CellGoldBoost = "CellGoldBoost";
  // The string writes out "RewardedVideo" where the identifier has RV; PowerRvBonus and
  // SpeedRvBonus keep the short form in both.
  static constexpr const char* ExtendedRVBonusDuration = "ExtendedRewardedVideoBonusDuration";
  static constexpr const char* TimeTravelDurationBase = "TimeTravelDurationBase";
  static constexpr const char* TimeTravelDurationFinal = "TimeTravelDurationFinal";
  static constexpr const char* OfflineMaxDuration = "OfflineMaxDuration";
  static constexpr const char* PowerRvBonus = "PowerRvBonus";
  static constexpr const char* SpeedRvBonus = "SpeedRvBonus";
  // The same text as the registered name of the class TopHouseEvaluator, but here it names a node
  // and not a type.
  static constexpr const char* TopHouseEvaluator = "TopHouseEvaluator";
  static constexpr const char* TrueNoAds = "TrueNoAds";
  static constexpr const char* CandyRushPowerMultiplier = "CandyRushPowerMultiplier";
  static constexpr const char* CandyRushGoldMultiplier = "CandyRushGoldMultiplier";
};
