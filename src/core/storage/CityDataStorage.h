#pragma once

#include <memory>
#include <string>

#include "core/storage/AbstractDataStorage.h"
#include "core/storage/ICityDataStorage.h"

/// A city's file: its currencies, with the records of its buildings, upgrades, boosters and bulbs.
class CityDataStorage final : public AbstractDataStorage, public ICityDataStorage {
public:
  /// The file lies in the document directory.
  static std::unique_ptr<CityDataStorage> CreateBinaryStorage(const std::string& filename);
  static std::unique_ptr<CityDataStorage> CreateJsonStorage(const std::string& filename);
  CityDataStorage(std::filesystem::path path, std::unique_ptr<ISerializer> serializer)
      : AbstractDataStorage(std::move(path), std::move(serializer)) {
    AddStamp(LastActiveTimeKey);
  }

  SecuredDouble Gold() const override { return Read<SecuredDouble>(GoldKey); }
  void SetGold(SecuredDouble value) override { Set(GoldKey, value); }
  SecuredDouble TotalEarning() const override { return Read<SecuredDouble>(TotalEarningKey); }
  void SetTotalEarning(SecuredDouble value) override { Set(TotalEarningKey, value); }
  SecuredDouble Cell() const override { return Read<SecuredDouble>(CellKey); }
  void SetCell(SecuredDouble value) override { Set(CellKey, value); }
  SecuredInt PrestigeCount() const override { return Read<SecuredInt>(PrestigeCountKey); }
  void SetPrestigeCount(SecuredInt value) override { Set(PrestigeCountKey, value); }
  SecuredDouble LastPrestige() const override { return Read<SecuredDouble>(LastPrestigeKey); }
  void SetLastPrestige(SecuredDouble value) override { Set(LastPrestigeKey, value); }
  SecuredDouble LastPrestigeCell() const override { return Read<SecuredDouble>(LastPrestigeCellKey); }
  void SetLastPrestigeCell(SecuredDouble value) override { Set(LastPrestigeCellKey, value); }
  bool LastPrestigeIsPlus() const override { return Read<bool>(LastPrestigeIsPlusKey); }
  void SetLastPrestigeIsPlus(bool value) override { Set(LastPrestigeIsPlusKey, value); }
  bool Unlocked() const override { return Read<bool>(UnlockedKey); }
  void SetUnlocked(bool value) override { Set(UnlockedKey, value); }

  /// Device seconds since 1970.
  double LastActiveTime() const { return Read<double>(LastActiveTimeKey); }
  void SetLastActiveTime(double value) { Set(LastActiveTimeKey, value); }

  /// The gold of an absence that is on offer and not yet credited, kept so that a game that dies with the
  /// offer open makes the same offer at its next launch. `since` is the last-active time the offer was worked
  /// out from; none is kept while it is 0, as in the files of earlier versions.
  double OfflineOfferSince() const { return Read<double>(OfflineOfferSinceKey); }
  double OfflineOfferTime() const { return Read<double>(OfflineOfferTimeKey); }
  double OfflineOfferAway() const { return Read<double>(OfflineOfferAwayKey); }
  SecuredDouble OfflineOfferBonus() const { return Read<SecuredDouble>(OfflineOfferBonusKey); }
  void SetOfflineOffer(double since, double time, double away, SecuredDouble bonus) {
    Set(OfflineOfferSinceKey, since);
    Set(OfflineOfferTimeKey, time);
    Set(OfflineOfferAwayKey, away);
    Set(OfflineOfferBonusKey, bonus);
  }
  void ClearOfflineOffer() {
    for (const char* key :
         {OfflineOfferSinceKey, OfflineOfferTimeKey, OfflineOfferAwayKey, OfflineOfferBonusKey})
      Remove(key);
  }

  static constexpr char GoldKey[] = "__gold__";
  static constexpr char TotalEarningKey[] = "__total_earning__";
  static constexpr char CellKey[] = "__cell__";
  static constexpr char PrestigeCountKey[] = "__prestige_count__";
  static constexpr char LastPrestigeKey[] = "__last_prestige__";
  static constexpr char LastPrestigeCellKey[] = "__last_prestige_cell__";
  static constexpr char LastPrestigeIsPlusKey[] = "__last_prestige_is_plus__";
  static constexpr char UnlockedKey[] = "__city_unlocked__";
  static constexpr char LastActiveTimeKey[] = "_last_active_ts_";
  static constexpr char OfflineOfferSinceKey[] = "_offline_offer_since_";
  static constexpr char OfflineOfferTimeKey[] = "_offline_offer_time_";
  static constexpr char OfflineOfferAwayKey[] = "_offline_offer_away_";
  static constexpr char OfflineOfferBonusKey[] = "_offline_offer_bonus_";
};

struct CityDataStorageResolver {
  /// With `useold`, a city that already has a JSON file of an earlier version keeps it, and one that has none
  /// uses a binary file ending in ".dat".
  static std::unique_ptr<CityDataStorage> Resolve(const std::string& filename, bool useold);
};
