#pragma once

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "engine/scene/Component.h"

class Booster;
class Building;
class BuildingData;
class Bulb;
class IParameter;

namespace engine {
class Frame;
class Image;
class Text;
}  // namespace engine

/// Joins a building's model to its view: it takes in bulbs, runs and pays the income, pays for unlocking and
/// upgrading, and is what the building's signs bind to.
class BuildingDataWrapper : public engine::Component, public DataProvider {
public:
  struct UpgradeResult {
    bool upgraded = false;
    bool evolved = false;
  };

  static void Register(engine::Registry& types);

  void Init(::Building& view);
  void Show() { Show(*data); }
  /// Brings the view in line with the model.
  void Show(BuildingData& shown);
  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }
  void OnGoldChange() { RaiseChanged("info"); }

  bool HasData() const { return data; }
  BuildingData& Data() const { return *data; }
  ::Building& Building() const { return *building; }
  /// The anchor over the roof.
  engine::SceneObject& CollectableTransform() const { return *collectableTransform; }

  // Unlocking
  void Unlock();
  void FreeUnlock();
  void UnlockImmediately();
  bool EnoughUnlockGold() const;
  bool NotEnoughUnlockGold() const { return !EnoughUnlockGold(); }
  bool NotUnlockable() const;
  /// For sale.
  bool Unlockable() const;
  /// Built, and waiting for its light.
  bool Unlocked() const;
  bool ShowTicket() const;
  bool ShowTicketCost() const;
  bool ShowCandyCost() const;
  bool ShowGoldCost() const;
  bool ShowFreeBuild() const;

  // Lighting
  /// Reserves the bulb's power.
  void BulbWillEntered(Bulb& bulb);
  void BulbEntered(Bulb& bulb);
  void LitImmediately();
  void AnimateCounterText();
  bool CanEntered() const;
  /// Beyond those that are on their way.
  SecuredDouble NeededBulb() const;
  float LitProgress() const;

  // Income
  /// With `animation`, the gold is credited when it has flown to the counter.
  void Collect(bool animation);
  void StartCollect();
  bool Collectable() const;
  bool WaitForCollect() const;
  SecuredDouble EffectiveCollectDuration() const;
  SecuredDouble EffectiveCollectValue() const;
  SecuredDouble EffectiveIncome() const;

  // Levels
  /// Buys one level, or grants `levels` when `free`.
  UpgradeResult Upgrade(int levels, bool free);
  void FreeBulkUpgrade(int level);
  void FreeBooster(Booster& booster);
  void PlayEvolvedEffect(bool focus);
  void PlayLitEffect();

private:
  void OnUnlockable();
  void OnUnlocked();
  void OnLit();
  void OnUpgraded() { RaiseChanged("upgrade"); }
  void OnProgress();
  void OnUnlockedMicroBoost();
  /// Several changes in one frame rewrite the sign once, on the collect routine's next step.
  void OnPayChanged() { payChanged = true; }

  /// True when that has lit the building.
  bool LightUpIfFull();
  void GrantFirstLightBonuses();
  engine::Routine RunCollect();
  void UpdateCashIcon();

  engine::Handle<engine::Image> progress;
  engine::Handle<engine::SceneObject> progressCanvas;
  engine::Handle<engine::SceneObject> cash;
  engine::Handle<engine::Text> cashText;
  engine::Handle<engine::SceneObject> goldObject;
  engine::Handle<engine::Frame> currentBulbsText;
  engine::Handle<engine::SceneObject> collectableTransform;
  engine::Handle<BuildingData> data;

  double autoCollectTextCountDown = 0;  ///< When the floating text last showed, by the device clock.
  bool cashShown = false;
  bool payChanged = false;  ///< Since the sign's amount was last written.
  engine::Handle<::Building> building;
};
