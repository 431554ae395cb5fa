#pragma once

#include <string>
#include <string_view>

#include "core/storage/DataStorage.h"
#include "core/storage/IPersistentDataStorage.h"

/// A save file of the game: single values under fixed keys, and one record for each persistent object.
class PersistentDataStorage : public DictionaryDataStorage<engine::Value>,
                              public virtual IPersistentDataStorage {
public:
  using DictionaryDataStorage::DictionaryDataStorage;
  using DictionaryDataStorage::Save;
  using IPersistentDataStorage::Load;

  /// Leaves an entry kept as it was read, that of another version, as it is.
  void Store(IDataPersistent& target) override;
  bool HasData(std::string_view key) const override { return ContainsKey(key); }
  void RemoveData(std::string_view key) override { Remove(key); }
  const AbstractPersistentData* GetData(std::string_view key) const override;
  void Clear() override { DictionaryDataStorage::Clear(); }
  void Save() override { DictionaryDataStorage::Save(); }

  /// The content as indented JSON, whichever format the file has.
  std::string Json() const;
};

using BinaryPersistentDataStorage = StorageIn<PersistentDataStorage, BinarySerializer>;
using JsonPersistentDataStorage = StorageIn<PersistentDataStorage, JsonSerializer>;
using BsonPersistentDataStorage = StorageIn<PersistentDataStorage, BsonSerializer>;
