#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataPersistent.h"
#include "economy/boosters/GlobalPrice.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Event.h"

namespace engine {
class Sprite;
}

class BuildingData;

/// A look for the bulbs. Lighting its building makes it available; it is then bought, and kept for good.
class BulbSkinData final : public engine::Asset, public IDataPersistent {
public:
  struct Data : AbstractPersistentData {
    bool unlocked = false;
    bool available = false;
  };

  static void Register(engine::Registry& types);

  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override {
    return std::make_shared<Data>(data);
  }
  void BindPersistentData(const AbstractPersistentData& record) override;

  void Wakeup() { data.available = data.unlocked = isDefault; }
  /// Begins to wait for its building.
  void Start();
  bool HaveEnoughMoney() const { return Cost().Affordable(); }
  /// Spends nothing.
  void Unlock();
  void SpendMoney() const { Cost().Pay(); }
  /// For the skins that come in a pack, available or not.
  void UnlockByDollar();
  void MarkAsRandom() { data.available = data.unlocked = true; }

  const GlobalPrice& Cost() const;
  SecuredDouble CostValue() const { return Cost().value; }
  bool IsGem() const { return Cost().currency == GlobalPrice::Currency::Diamond; }
  bool IsCandies() const { return Cost().currency == GlobalPrice::Currency::Candies; }
  SecuredDouble PowerMultiplier() const { return powerMultiplier; }
  bool ShouldShowPowerX() const { return powerMultiplier > 1; }
  std::string ModelName() const;
  engine::Sprite* Avatar() const { return avatar; }
  bool IsRare() const { return isRare; }
  bool IsDefaultModel() const { return isDefault; }
  bool Unlocked() const { return data.unlocked; }
  bool Available() const { return data.available; }
  BuildingData* TargetBuilding() const { return targetBuilding; }
  std::string BuildingName() const;
  bool IsCurrent() const { return isCurrent; }
  void SetIsCurrent(bool value);

  engine::Event<BulbSkinData&> OnChanged;

  std::string id;  ///< Also names its model.
  std::string analyticsName;
  std::string modelName;  ///< A text key.
  engine::Handle<engine::Sprite> avatar;
  GlobalPrice cost;  ///< In China.
  GlobalPrice costGlobal;
  bool isRare = false;
  bool isDefault = false;
  BuildingData* targetBuilding = nullptr;
  SecuredDouble powerMultiplier = 1;

private:
  void OnBuildingLit();

  Data data;
  bool isCurrent = false;
};
