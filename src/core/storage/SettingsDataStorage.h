/*
 * Gives typed access to the entries of a keyed storage. Each getter reads one key through Read and
 * its setter hands the same key to Set, so the class adds no value fields of its own. The type
 * that a getter asks for is the one that its setter takes: change the two together.
 */
#pragma once

#include <string>

#include "core/storage/AbstractDataStorage.h"
#include "core/storage/IGameSettings.h"

/// The player's file: currencies and progress, with the records of the skins and the seasonal events.
class SettingsDataStorage final : public AbstractDataStorage, public IGameSettings {
public:
  // Instance makes its path from this name, so a new name means another file, and the old one is
  // no longer opened.
  static constexpr char FileName[] = "settings.dat";

  /// Loaded on first use.
  static SettingsDataStorage& Instance();
  using AbstractDataStorage::AbstractDataStorage;

  // To spend 5 of 20, a caller reads 20 and hands 15 to SetDiamond; the getter returns by value,
  // not a reference into the storage.
  SecuredDouble Diamond() const override { return Read<SecuredDouble>(DiamondKey); }
  void SetDiamond(SecuredDouble value) override { Set(DiamondKey, value); }
  SecuredDouble Ticket() const override { return Read<SecuredDouble>(TicketKey); }
  void SetTicket(SecuredDouble value) override { Set(TicketKey, value); }
  SecuredDouble Candies() const override { return Read<SecuredDouble>(CandiesKey); }
  void SetCandies(SecuredDouble value) override { Set(CandiesKey, value); }
  bool NotFirstTime() const override { return Read<bool>(NotFirstTimeKey); }
  void SetNotFirstTime(bool value) override { Set(NotFirstTimeKey, value); }
  SecuredInt Level() const override { return Read<SecuredInt>(LevelKey); }
  void SetLevel(SecuredInt value) override { Set(LevelKey, value); }
  SecuredDouble XP() const override { return Read<SecuredDouble>(XPKey); }
  void SetXP(SecuredDouble value) override { Set(XPKey, value); }
  SecuredLong Taps() const override { return Read<SecuredLong>(TapsKey); }
  void SetTaps(SecuredLong value) override { Set(TapsKey, value); }
  std::string CurrentCity() const override { return Read<std::string>(CurrentCityKey); }
  void SetCurrentCity(const std::string& value) override { Set(CurrentCityKey, value); }
  std::string CurrentSkin() const override { return Read<std::string>(CurrentSkinKey); }
  void SetCurrentSkin(const std::string& value) override { Set(CurrentSkinKey, value); }
  bool ShowTicket() const override { return Read<bool>(ShowTicketKey); }
  void SetShowTicket(bool value) override { Set(ShowTicketKey, value); }
  bool ShowCandies() const override { return Read<bool>(ShowCandiesKey); }
  void SetShowCandies(bool value) override { Set(ShowCandiesKey, value); }
  // SetDiamond hands on DiamondKey alone, so a spend has to raise this total with a call of its
  // own.
  SecuredDouble TotalSpentDiamond() const override { return Read<SecuredDouble>(TotalSpentDiamondKey); }
  void SetTotalSpentDiamond(SecuredDouble value) override { Set(TotalSpentDiamondKey, value); }

  // The texts, not the names of the constants, find the entries: with a changed text, getter and
  // setter would miss what an existing file holds under the old one.
  static constexpr char DiamondKey[] = "__diamond__";
  static constexpr char TicketKey[] = "__ticket__";
  static constexpr char CandiesKey[] = "__candies__";
  static constexpr char NotFirstTimeKey[] = "__notfirsttime__";
  static constexpr char LevelKey[] = "__level__";
  static constexpr char XPKey[] = "__xp__";
  static constexpr char TapsKey[] = "__taps__";
  static constexpr char CurrentCityKey[] = "__current_city__";
  static constexpr char CurrentSkinKey[] = "__current_skin__";
  static constexpr char ShowTicketKey[] = "__show_ticket__";
  static constexpr char ShowCandiesKey[] = "__show_candies__";
  // The text leaves out the word total, so it cannot be worked out from the constant's name.
  static constexpr char TotalSpentDiamondKey[] = "__spent_diamond__";
};
