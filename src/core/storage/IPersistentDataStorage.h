#pragma once

#include <string_view>

#include "core/storage/IDataPersistent.h"

/// A save file that holds records. Only `Save` touches the disk.
class IPersistentDataStorage {
public:
  virtual ~IPersistentDataStorage() = default;

  virtual void Store(IDataPersistent& target) = 0;
  /// Whether the key is present, whatever it holds.
  virtual bool HasData(std::string_view key) const = 0;
  virtual void RemoveData(std::string_view key) = 0;
  /// None when the key is absent or holds a plain value. Good until the key is next written.
  virtual const AbstractPersistentData* GetData(std::string_view key) const = 0;
  virtual void Clear() = 0;
  virtual void Save() = 0;

  /// Gives the target its record. Without one it stays as it is.
  void Load(IDataPersistent& target) const {
    if (const auto* record = GetData(target.Key())) target.BindPersistentData(*record);
  }
};
