#pragma once

#include "engine/assets/Asset.h"

/// The bulbs' skins.
// Incomplete: there are no skins yet; only the calls that the profile makes.
class SkinManager : public engine::Asset {
public:
  static SkinManager& Instance() {
    static SkinManager instance;
    return instance;
  }

  /// Stores every skin's record in the profile's file, in memory.
  void Save() {}
  /// Whether some skin that costs candies is still locked, and the candies reach its cost.
  bool CanAffordCandySkin() const { return false; }
  void MigrateData(const auto& /*legacy*/) {}
};
