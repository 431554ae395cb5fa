#pragma once

#include "core/storage/AbstractDataStorage.h"
#include "core/storage/FileUtils.h"

/// The player's file of the first versions. It is read once, to migrate it.
struct JsonDataStorage : StorageIn<AbstractDataStorage, JsonSerializer> {
  static constexpr char FileName[] = "data.json";
  using StorageIn::StorageIn;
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
