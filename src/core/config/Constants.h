/*
 * Holds constants shared across the game: balance numbers first, then the names under which
 * progress is saved. Everything is fixed at compile time, so there is no state and no order of
 * calls beyond registering the type. Changing a number alters the balance, while changing a key
 * cuts existing saves off from their values.
 */
#pragma once

namespace engine {
// Declared and not included, since Register takes it by reference; this keeps the registry out of
// files that need just the numbers.
class Registry;
}

/// The economy's fixed numbers and the keys of the save files. Times are in seconds.
struct Constants {
  static void Register(engine::Registry& types);

  static constexpr double MinTimeTravelBonusGold = 10;

  // A prestige gives A * (total earning / B) ^ Power cells.
  static constexpr double Prestige_City1_A = 120;
  // The total at which a prestige gives exactly A cells: 1e14 gives 120 * 1 ^ 0.36 = 120, and ten
  // times as much gives about 275.
  static constexpr double Prestige_City1_B = 1e14;
  // A float widened to double, so slightly more than 0.36. Dropping the suffix would shift results
  // by a tiny amount.
  static constexpr double Prestige_City1_Power = 0.36f;
  static constexpr double Prestige_City2_A = 120;
  // Larger than in the first city, so the same total yields less: 1e14 gives about 104 cells here
  // instead of 120.
  static constexpr double Prestige_City2_B = 1.5e14;
  static constexpr double Prestige_City2_Power = 0.36f;
  static constexpr double PrestigeCellGoldBoost = 0.02;
  static constexpr double PrestigePlusPlusDiamondCost = 75;

  static constexpr int OfflineVideoBonus = 2;
  static constexpr double OfflineFactor = 0.1;
  // Two hours; the minimum below is two minutes.
  static constexpr double OfflineMaxDuration = 7200;
  static constexpr double OfflineMinDuration = 120;

  static constexpr double VideoCountDownTime = 15;
  static constexpr float BulbKingSpeed = 2.25f;
  static constexpr double GemSkipVideo = 5;
  static constexpr int SpinGemCost = 5;

  static constexpr int VideoOfferAvailableFromBuilding = 3;
  static constexpr int VideoOfferPerDay = 3;
  static constexpr int VideoRewardedPerDay = 2;
  static constexpr double VideoOfferCooldown = 30;
  static constexpr double VideoOfferPeriod = 120;
  static constexpr int VideoQuickUnlockAvailableFromBuilding = 4;
  static constexpr int VideoQuickUnlockAvailableUntilDays = 3;
  static constexpr int VideoQuickUnlockPerDay = 1;
  static constexpr double VideoQuickUnlockCooldown = 30;

  // From here on the strings are part of the save format. Values already stored are found by the
  // exact text, so the C++ names may change but the strings must not, and no two may be equal.
  static constexpr const char* NotFirstTimeKey = "__notfirsttime__";
  static constexpr const char* DiamondKey = "__diamond__";
  static constexpr const char* SpentDiamondKey = "__spent_diamond__";
  static constexpr const char* TicketKey = "__ticket__";
  static constexpr const char* ShowTicketKey = "__show_ticket__";
  static constexpr const char* CandiesKey = "__candies__";
  static constexpr const char* ShowCandiesKey = "__show_candies__";
  static constexpr const char* XPKey = "__xp__";
  static constexpr const char* LevelKey = "__level__";
  static constexpr const char* TapKey = "__taps__";
  static constexpr const char* CurrentCityKey = "__current_city__";
  static constexpr const char* CurrentSkinKey = "__current_skin__";
  static constexpr const char* GoldKey = "__gold__";
  static constexpr const char* TotalEarningKey = "__total_earning__";
  static constexpr const char* CellKey = "__cell__";
  static constexpr const char* PrestigeCountKey = "__prestige_count__";
  static constexpr const char* LastPrestigeKey = "__last_prestige__";
  static constexpr const char* LastPrestigeIsPlusKey = "__last_prestige_is_plus__";
  static constexpr const char* LastPrestigeCell = "__last_prestige_cell__";
  // Has single underscores, unlike its neighbours; evening it out would change the key.
  static constexpr const char* LastActiveTs = "_last_active_ts_";
  static constexpr const char* CityUnlocked = "__city_unlocked__";
};
