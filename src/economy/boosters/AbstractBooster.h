#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataPersistent.h"
#include "economy/boosters/GlobalPrice.h"
#include "economy/formulas/Parameter.h"
#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

class BoosterGroup;
class IPersistentDataStorage;

/// A bought, lasting effect on the economy. To buy one: check CanBuy, Purchase, Activate, then pay its price.
class AbstractBooster : public engine::Asset, public IDataPersistent {
public:
  struct Data : AbstractPersistentData {
    bool own = false;
  };

  static void Register(engine::Registry& types);

  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;

  /// The node that it hangs into the formula graph.
  virtual ::Parameter& Parameter() = 0;
  virtual std::string TargetName() const;
  virtual bool ShouldDisplay() const { return !own; }
  virtual std::string Description() const;
  virtual void Wakeup();
  /// Spends nothing.
  virtual void Purchase() { own = true; }
  /// Puts an owned booster in force, once.
  virtual void Activate();
  void Deactivate();
  void Prestige(IPersistentDataStorage& storage);
  /// Sets the text keys that go with its kind of effect.
  virtual void AutoDescriptionKey() = 0;

  /// Never for a price in tickets or candies.
  bool CanBuy() const;
  const GlobalPrice& Price() const { return price; }
  bool Own() const { return own; }
  bool Activated() const { return activated; }
  engine::Sprite* Icon() const { return icon; }
  BoosterGroup* Group() const { return group; }
  void SetGroup(BoosterGroup* value) { group = value; }

  std::string id;
  engine::Handle<engine::Sprite> overrideIcon;
  std::string nameKey;
  std::string descriptionKey;
  GlobalPrice price;

protected:
  virtual void DoActivate() = 0;
  virtual void DoDeactivate() = 0;
  std::string GroupName() const;

  engine::Handle<engine::Sprite> icon;

private:
  void OnLoaded() override;

  bool own = false;
  bool activated = false;
  BoosterGroup* group = nullptr;
};
