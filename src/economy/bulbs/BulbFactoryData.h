#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/IDataPersistent.h"
#include "economy/bulbs/BulbData.h"
#include "engine/scene/Handle.h"

/// The bulbs that are walking in a city. They are saved, so that closing the game loses none of them.
class BulbFactoryData final : public IDataPersistent {
public:
  struct Data : AbstractPersistentData {
    std::vector<BulbData> bulbDatas;
  };

  static void Register(engine::Registry& types);

  int Count() const;
  /// Their power together.
  float TotalBulbs() const;
  void AddBulb(ILiveBulb& bulb);
  void RemoveBulb(ILiveBulb& bulb);
  /// From now on the record lists `first`, the bulbs that the city starts anew with, and not those walking.
  void StartAnew(std::vector<BulbData> first);

  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  /// The factory reads the record itself, because it has to spawn the bulbs.
  void BindPersistentData(const AbstractPersistentData&) override {}

  std::string id;

private:
  std::vector<engine::Handle<ILiveBulb>> bulbs;
  std::optional<std::vector<BulbData>> startingAnew;
};
