/*
 * Gives typed access to one city's values on top of a save file of records. The storage base is
 * virtual, so an implementation that also derives from `PersistentDataStorage` has a single such
 * base. Setters do not reach the disk until `Save` is called.
 */
#pragma once

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredInt.h"
#include "core/storage/IPersistentDataStorage.h"

/// What is saved about one city. An absent value reads as 0 or false.
class ICityDataStorage : public virtual IPersistentDataStorage {
public:
  // Returned by value: a changed copy counts only once it is passed to the setter.
  virtual SecuredDouble Gold() const = 0;
  virtual void SetGold(SecuredDouble value) = 0;
  virtual SecuredDouble TotalEarning() const = 0;
  virtual void SetTotalEarning(SecuredDouble value) = 0;
  virtual SecuredDouble Cell() const = 0;
  virtual void SetCell(SecuredDouble value) = 0;
  virtual SecuredInt PrestigeCount() const = 0;
  virtual void SetPrestigeCount(SecuredInt value) = 0;
  virtual SecuredDouble LastPrestige() const = 0;
  virtual void SetLastPrestige(SecuredDouble value) = 0;
  virtual SecuredDouble LastPrestigeCell() const = 0;
  virtual void SetLastPrestigeCell(SecuredDouble value) = 0;
  virtual bool LastPrestigeIsPlus() const = 0;
  virtual void SetLastPrestigeIsPlus(bool value) = 0;
  virtual bool Unlocked() const = 0;
  virtual void SetUnlocked(bool value) = 0;
};
