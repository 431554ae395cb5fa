#pragma once

#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "core/storage/CommonDataStorageExtension.h"
#include "core/storage/PersistentDataStorage.h"

/// The base of the game's own save files.
class AbstractDataStorage : public PersistentDataStorage {
public:
  using PersistentDataStorage::PersistentDataStorage;

  /// The entry, or T's default when it is absent. One of the wrong type is logged, once, and reads as the
  /// default too: it must not keep the game from starting.
  template <class T>
  T Read(std::string_view key) const {
    try {
      return CommonDataStorageExtension::Get(*this, key, T());
    } catch (const std::exception& error) {
      ReportMistyped(key, error);
      return T();
    }
  }

private:
  void ReportMistyped(std::string_view key, const std::exception& error) const;

  mutable std::set<std::string> reported;
};
