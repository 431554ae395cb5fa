/*
 * Gives typed access to the player's values on top of a save file of records, with the same
 * virtual base as the city storage. Changes wait for `Save`. It is also the target that
 * `JsonDataStorage::CopyProfileTo` fills when an old file is migrated.
 */
#pragma once

#include <string>

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredLong.h"
#include "core/storage/IPersistentDataStorage.h"

/// What is saved about the player outside the cities. An absent value reads as 0, false or empty.
class IGameSettings : public virtual IPersistentDataStorage {
public:
  virtual SecuredDouble Diamond() const = 0;
  // The migration takes this setter's address and deduces from its parameter the type to read from
  // the old file, so a new parameter type changes that read too.
  virtual void SetDiamond(SecuredDouble value) = 0;
  virtual SecuredDouble Ticket() const = 0;
  virtual void SetTicket(SecuredDouble value) = 0;
  virtual SecuredDouble Candies() const = 0;
  virtual void SetCandies(SecuredDouble value) = 0;
  // An absent value reads as false, so an empty save counts as a first time.
  virtual bool NotFirstTime() const = 0;
  virtual void SetNotFirstTime(bool value) = 0;
  virtual SecuredInt Level() const = 0;
  virtual void SetLevel(SecuredInt value) = 0;
  virtual SecuredDouble XP() const = 0;
  virtual void SetXP(SecuredDouble value) = 0;
  virtual SecuredLong Taps() const = 0;
  virtual void SetTaps(SecuredLong value) = 0;
  virtual std::string CurrentCity() const = 0;
  virtual void SetCurrentCity(const std::string& value) = 0;
  virtual std::string CurrentSkin() const = 0;
  virtual void SetCurrentSkin(const std::string& value) = 0;
  virtual bool ShowTicket() const = 0;
  virtual void SetShowTicket(bool value) = 0;
  virtual bool ShowCandies() const = 0;
  virtual void SetShowCandies(bool value) = 0;
  virtual SecuredDouble TotalSpentDiamond() const = 0;
  virtual void SetTotalSpentDiamond(SecuredDouble value) = 0;
};
