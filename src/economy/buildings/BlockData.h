#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/buildings/BuildingData.h"

class Block;
class CityData;

/// Pairs a block with its pieces of the camera's boundary.
enum class BlockTag { None, A, B, C, D, E, Park, Hall, Farm };

/// A district that is bought as a whole, which unlocks its first building. It is lit once all of them are.
class BlockData final : public engine::Asset, public IDataPersistent, public IBoosterTarget {
public:
  struct Data : AbstractPersistentData {
    bool lit = false;
    bool unlocked = false;
  };

  static void Register(engine::Registry& types);

  void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  void Launch();
  void Save(IPersistentDataStorage& storage);
  void ShutDown();
  void Prestige(IPersistentDataStorage& storage);
  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;

  const std::string& ID() const { return id; }
  BlockTag Tag() const { return tag; }
  engine::Sprite* Icon() const { return icon; }
  bool IsFirstBlock() const { return isFirstBlock; }
  bool IsSpecialBlock() const { return isSpecialBlock; }
  /// "Block A", from the two parts below.
  std::string Name() const;
  std::string Prefix() const;
  std::string LocalName() const;

  CityData& City() const { return *city; }
  /// Its position in the design list.
  int Index() const { return index; }
  /// Its position by price, which is also the order of Previous and Next.
  int GlobalLevelIndex() const { return globalLevelIndex; }
  void SetGlobalLevelIndex(int value) { globalLevelIndex = value; }
  BlockData* Previous() const { return previous; }
  BlockData* Next() const { return next; }
  /// Its view, while the city's scene is up.
  ::Block* Block() const { return view; }
  void SetBlock(engine::Handle<::Block> value) { view = value; }

  const std::vector<BuildingData*>& Buildings() const { return buildings; }
  BuildingData* FirstBuilding() const { return buildings.empty() ? nullptr : buildings.front(); }
  BuildingData* LastBuilding() const { return buildings.empty() ? nullptr : buildings.back(); }
  /// "Building 1", "Building 2" ...
  std::vector<std::string> GetIdentifiers() const;
  BuildingData* Select(std::string_view identifier) const;

  bool Unlocked() const { return unlocked; }
  bool Lit() const { return lit; }
  SecuredDouble RequiredGold() const { return requiredGold.Floor(); }
  /// Returns the price to pay.
  SecuredDouble Unlock();

  /// Gold a second from its lit buildings, before the city's multiplier.
  SumEvaluator& Income() { return income; }
  void AddIncomeParameter();
  bool AutoCollect() const override { return autoCollect; }
  void SetAutoCollect(bool value) override { autoCollect = value; }
  ProductEvaluator& SpeedMultiplierParameter() override { return speedMultiplier; }
  ProductEvaluator& GoldMultiplierParameter() override { return goldMultiplier; }

  engine::Event<BlockData&> OnUnlocked;
  engine::Event<BlockData&> OnLit;

  std::string id;
  BlockTag tag = BlockTag::None;
  std::string prefixKey;
  std::string nameKey;
  engine::Handle<engine::Sprite> icon;
  SecuredDouble requiredGold;
  bool isFirstBlock = false;
  bool isSpecialBlock = false;           ///< Open from the start, with every building unlockable.
  std::vector<BuildingData*> buildings;  ///< In order of cost once the block is awake.

private:
  friend class CityData;

  bool OpenFromStart() const { return isFirstBlock || isSpecialBlock; }
  void OnBuildingLit();
  void SetLit();

  CityData* city = nullptr;
  int index = 0;
  int globalLevelIndex = 0;
  BlockData* previous = nullptr;
  BlockData* next = nullptr;
  engine::Handle<::Block> view;

  bool unlocked = false;
  bool lit = false;
  bool autoCollect = false;

  engine::Handle<AbstractEvaluator> cityIncome;
  ProductEvaluator speedMultiplier;
  ProductEvaluator goldMultiplier;
  SumEvaluator income;
};
