#pragma once

#include "core/storage/AbstractDataStorage.h"
#include "core/storage/FileUtils.h"

class IGameSettings;

/// The player's file of the first versions. It is read once, to migrate it.
struct JsonDataStorage : StorageIn<AbstractDataStorage, JsonSerializer> {
  static constexpr char FileName[] = "data.json";
  using StorageIn::StorageIn;

  /// Whether this file is there and "settings.dat" is not, not even as a backup.
  static bool AwaitsMigration();
  /// Copies the diamonds and the progress, as far as they are present. The skins migrate themselves.
  void CopyProfileTo(IGameSettings& profile) const;
};

struct BinaryDataStorage : StorageIn<AbstractDataStorage, BinarySerializer> {
  static constexpr char FileName[] = "data.dat";
  using StorageIn::StorageIn;
};

struct BsonDataStorage : StorageIn<AbstractDataStorage, BsonSerializer> {
  static constexpr char FileName[] = "data.bson";
  using StorageIn::StorageIn;

  static BsonDataStorage& Instance() {
    static BsonDataStorage instance(FileUtils::GetDocumentPath(FileName));
    return instance;
  }
};
