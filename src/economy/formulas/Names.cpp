/*
 * Checks that no two of the listed parameter names share a spelling. The constants are paired with
 * their identifiers in a fixed table, and one pass over it collects the spellings in a set. A
 * clash is logged and the pass goes on, so one run reports them all and nothing is thrown or
 * changed.
 */
#include "economy/formulas/Names.h"

#include <set>
#include <string_view>
#include <utility>

#include "engine/format/Format.h"
#include "platform/Log.h"

void Names::ValidateProperties() {
  // The table is written by hand: a constant added to Names is checked only once it has a row
  // here. The identifier is kept beside the value so that the log can tell which constant clashes.
  static constexpr std::pair<std::string_view, std::string_view> Fields[] = {
      {"One", One},
      {"Zero", Zero},
      {"VideoGoldMultiplier", VideoGoldMultiplier},
      {"GoldMultiplierFinal", GoldMultiplierFinal},
      {"GoldMultiplierNoVideo", GoldMultiplierNoVideo},
      {"GoldMultiplierSum", GoldMultiplierSum},
      {"GoldMultiplierSumWithVideo", GoldMultiplierSumWithVideo},
      {"GoldMultiplierProduct", GoldMultiplierProduct},
      {"LightMultiplier", LightMultiplier},
      {"BuildingIncome", BuildingIncome},
      {"BuildingIncomeFinal", BuildingIncomeFinal},
      {"CityAutoIncome", CityAutoIncome},
      {"AutoIncomePeriod", AutoIncomePeriod},
      {"StarterPackHasX2Income", StarterPackHasX2Income},
      {"AutoIncomeFinal", AutoIncomeFinal},
      {"OfflineBonusMultiplier", OfflineBonusMultiplier},
      {"TapSpeedMultiplier", TapSpeedMultiplier},
      {"VideoSpeedMultiplier", VideoSpeedMultiplier},
      {"SpeedMultiplierFinal", SpeedMultiplierFinal},
      {"VideoPowerMultiplier", VideoPowerMultiplier},
      {"PowerMultiplierFinal", PowerMultiplierFinal},
      {"PowerMultiplierSum", PowerMultiplierSum},
      {"PowerMultiplierSumNoVideo", PowerMultiplierSumNoVideo},
      {"PowerMultiplierProduct", PowerMultiplierProduct},
      {"MagicPowerMultiplier", MagicPowerMultiplier},
      {"CostReducer", CostReducer},
      {"BulbCapacity", BulbCapacity},
      {"BulbCapacityFinal", BulbCapacityFinal},
      {"BulbFrequency", BulbFrequency},
      {"BulbFrequencyFinal", BulbFrequencyFinal},
      {"BulbPower", BulbPower},
      {"BulbPowerFinal", BulbPowerFinal},
      {"BulbSpeed", BulbSpeed},
      {"BulbSpeedFinal", BulbSpeedFinal},
      {"BulbSpecial", BulbSpecial},
      {"BulbSpecialFinal", BulbSpecialFinal},
      {"CellGoldBoost", CellGoldBoost},
      {"ExtendedRVBonusDuration", ExtendedRVBonusDuration},
      {"TimeTravelDurationBase", TimeTravelDurationBase},
      {"TimeTravelDurationFinal", TimeTravelDurationFinal},
      {"OfflineMaxDuration", OfflineMaxDuration},
      {"PowerRvBonus", PowerRvBonus},
      {"SpeedRvBonus", SpeedRvBonus},
      {"TopHouseEvaluator", TopHouseEvaluator},
      {"TrueNoAds", TrueNoAds},
      {"CandyRushPowerMultiplier", CandyRushPowerMultiplier},
      {"CandyRushGoldMultiplier", CandyRushGoldMultiplier},
  };
  // The views compare by text, not by address, and point at string literals, so nothing is copied
  // and nothing can dangle.
  std::set<std::string_view> seen;
  for (const auto& [field, value] : Fields) {
    // The first row to use a spelling passes and each later one is reported. If LightMultiplier
    // were also spelled "GoldMultiplier", the log would give field LightMultiplier, as
    // GoldMultiplierFinal stands earlier in the table; three rows with one spelling give two
    // messages.
    if (!seen.insert(value).second) {
      platform::log::Error(engine::Format("Duplicate value: field {0}, value {1}", field, value));
    }
  }
}
