#pragma once

#include <string>
#include <vector>

#include "economy/skins/BulbSkinData.h"

class AbstractDataStorage;
class IGameSettings;

/// The bulbs' skins, and which of them is worn. They belong to the player, not to a city.
class SkinManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  static SkinManager& Instance();
  static void InvalidateInstance() { instance = nullptr; }
  static IGameSettings& Storage();

  void Wakeup();
  /// After the cities have loaded.
  void Load();
  /// Stores every skin's record in the profile's file, in memory. Before Load it leaves them as they are.
  void Save();
  void SafeSave() { Save(); }
  /// Copies the records and the current skin into the profile. The caller saves.
  void MigrateData(const AbstractDataStorage& oldStorage);

  std::string CurrentSkinKey() const;
  void SetCurrentSkinKey(const std::string& key);
  /// What the next bulb wears: with the random entry chosen, a new draw on every read.
  std::string ActiveSkinKey() const;
  void ActivateSkin(const BulbSkinData& skin);

  std::vector<BulbSkinData*> UnlockedSkins() const;
  /// The skin screen's list.
  std::vector<BulbSkinData*> VisibleSkins() const;
  const std::vector<BulbSkinData*>& SuperSkins() const { return superSkins; }
  BulbSkinData& ScarySkin() const { return *scarySkin; }
  /// Whether some skin that costs candies is still locked, and the candies reach its cost.
  bool CanAffordCandySkin() const;

  void HandleBuySuperSkins(bool activeNow) { Grant(superSkins, activeNow); }
  void HandleBuyChristmasPack(bool activeNow) { Grant({christmasSkin}, activeNow); }
  void LogEventNames() const;

  engine::Event<> OnSkinChanged;

  BulbSkinData* random = nullptr;  ///< Not one of `skins`, and never saved.
  std::vector<BulbSkinData*> skins;
  std::vector<BulbSkinData*> superSkins;
  BulbSkinData* scarySkin = nullptr;
  BulbSkinData* christmasSkin = nullptr;

private:
  void OnLoaded() override;
  BulbSkinData& DefaultSkin() const;
  bool InPack(const BulbSkinData& skin) const;
  void Grant(const std::vector<BulbSkinData*>& pack, bool activeNow);

  static inline SkinManager* instance = nullptr;

  bool loaded = false;
};
