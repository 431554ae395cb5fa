/*
 * Creates the shared storage on the first call, with a binary serializer for its file.
 */
#include "core/storage/SettingsDataStorage.h"

#include "core/storage/FileUtils.h"

SettingsDataStorage& SettingsDataStorage::Instance() {
  static SettingsDataStorage instance(FileUtils::GetDocumentPath(FileName),
                                      std::make_unique<BinarySerializer>());
  return instance;
}
