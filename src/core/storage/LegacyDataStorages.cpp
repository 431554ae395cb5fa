/*
 * Decides whether the old JSON file still has to be migrated, and copies its profile values into
 * the current settings through their setters.
 */
#include "core/storage/LegacyDataStorages.h"

#include "core/storage/SettingsDataStorage.h"

bool JsonDataStorage::AwaitsMigration() {
  return SaveFile(FileUtils::GetDocumentPath(FileName)).Exists() &&
         !SaveFile(FileUtils::GetDocumentPath(SettingsDataStorage::FileName)).Exists();
}

void JsonDataStorage::CopyProfileTo(IGameSettings& profile) const {
  // `T` comes from the setter's parameter, so `SetLevel` reads a `SecuredInt`. An absent key
  // leaves the profile's value as it is.
  const auto copy = [&]<class T>(std::string_view key, void (IGameSettings::*set)(T)) {
    if (HasData(key)) (profile.*set)(Read<T>(key));
  };
  copy(SettingsDataStorage::NotFirstTimeKey, &IGameSettings::SetNotFirstTime);
  copy(SettingsDataStorage::DiamondKey, &IGameSettings::SetDiamond);
  copy(SettingsDataStorage::XPKey, &IGameSettings::SetXP);
  copy(SettingsDataStorage::LevelKey, &IGameSettings::SetLevel);
  copy(SettingsDataStorage::TapsKey, &IGameSettings::SetTaps);
}
