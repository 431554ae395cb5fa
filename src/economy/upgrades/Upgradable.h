#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/numbers/SecuredInt.h"
#include "core/storage/IPersistentDataStorage.h"
#include "economy/formulas/Parameter.h"
#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Callbacks.h"

namespace engine {
class Sprite;
}
class PowerUp;
class UpgradableManager;

/// Anything with a level that is bought with gold. Subclasses give the cost and value curves; the value
/// drives one node of the city's graph. It never touches the gold itself: whoever upgrades it pays.
class Upgradable : public engine::Asset, public IDataPersistent {
public:
  struct PersistentData : AbstractPersistentData {
    std::string ToString() const;

    SecuredInt currentLevel;
    std::int64_t rvOffered = 0;
    std::int64_t rvRewarded = 0;
  };

  using Listener = engine::Callbacks<Upgradable&>;

  static void Register(engine::Registry& types);

  const std::string& ID() const { return id; }
  void SetID(std::string value) { id = std::move(value); }
  std::string Label() const;
  UpgradableManager* Manager() const { return manager; }
  void SetManager(UpgradableManager* value) { manager = value; }

  virtual void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  virtual void Reset();
  virtual void Prestige(IPersistentDataStorage& storage);
  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;

  // Level and value
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level) { currentLevel = level; }
  /// -1 at the maximum.
  int NextLevel() const { return MaxUpgraded() ? -1 : CurrentLevel() + 1; }
  bool MaxUpgraded() const { return currentLevel >= maxLevel; }
  int MaxAllowedLevel() const { return std::numeric_limits<int>::max(); }
  virtual SecuredDouble GetValue(int level) const = 0;
  SecuredDouble Value() const { return GetValue(currentLevel); }
  /// The node that the value drives.
  IParameter* Parameter() const { return parameter; }
  virtual void BindParameter();

  // Costs. The effective ones are after the cost reduction.
  /// Of the step from `level` to the next.
  virtual SecuredDouble GetCost(int level) const = 0;
  /// Of the next step; 0 when there is none.
  SecuredDouble GetCost() const;
  /// Of all steps from the current level to `level`.
  virtual SecuredDouble GetBulkCost(int level) const;
  SecuredDouble GetEffectiveCost(int level) const { return Reduced(GetCost(level)); }
  SecuredDouble GetEffectiveCost() const { return Reduced(GetCost()); }
  SecuredDouble GetEffectiveBulkCost(int level) const { return Reduced(GetBulkCost(level)); }
  SecuredDouble Price() const { return GetEffectiveCost(); }
  IParameter& CostReduceParameter() const { return *costReduceParameter; }
  void SetCostReduceParameter(IParameter& reduction);

  bool CanUpgrade(SecuredDouble money) const { return ForSale() && money >= Price(); }
  /// Returns the price to pay.
  virtual SecuredDouble Upgrade();
  /// Goes straight to `level`, at most the maximum, and returns what that is worth.
  SecuredDouble BulkUpgrade(int level);
  void TriggerChanged() { OnChanged.Raise(*this); }

  // The offer of one free level for a video. Only an upgradable with a manager makes it.
  bool VideoUpgradeEnabled() const;
  bool VideoOfferAvailable() const;
  bool ShouldOfferVideo() const { return VideoUpgradeEnabled() && !offeringVideo && VideoOfferAvailable(); }
  bool OfferingVideo() const { return offeringVideo; }
  /// The share of the offer's time that is left, from 1 down to 0.
  float OfferingVideoCountDown() const { return offeringVideoCountDown; }
  int TodayVideosOffered() const;
  int TodayVideosRewarded() const;
  void CheckOffer();
  void OfferVideo();
  void OnVideoRewarded();
  void ResetVideoOffer();
  void LogInfo() const;

  engine::Event<Upgradable&> OnUpgraded;
  engine::Event<Upgradable&> OnChanged;  ///< The level, the cost reduction or the value changed.
  engine::Event<Upgradable&, std::string_view> OnVideoOfferChanged;  ///< "offer_state" or "offer_progress".

  std::string id;
  std::string labelKey;
  std::string analyticsName;
  engine::Handle<engine::Sprite> icon;
  SecuredInt maxLevel = 100;
  bool videoUpgradeEnabled = false;
  engine::Handle<PowerUp> exclusivePowerUp;  ///< No video is offered while it runs.

protected:
  Upgradable();

  virtual bool ForSale() const { return !MaxUpgraded(); }
  void Drive(IParameter* node) { parameter = node; }
  void ResetCostReduction() { SetCostReduceParameter(noReduction); }
  void RestoreLevel(const PersistentData& record);

private:
  SecuredDouble Reduced(SecuredDouble cost) const { return cost * (1 - costReduceParameter->Value()); }
  void RaiseTo(int level);

  void StartOffer();
  void StopOffer();
  engine::Routine RunOffer();
  void SetOfferingVideo(bool offering);
  double TimeSinceLastOffer() const;

  SecuredInt currentLevel;
  ::Parameter ownParameter;
  ::Parameter noReduction{"Default CR", 0};
  engine::Handle<IParameter> parameter = &ownParameter;
  engine::Handle<IParameter> costReduceParameter = &noReduction;
  UpgradableManager* manager = nullptr;

  double currentVideoOfferEndTime = 0;
  std::int64_t todayVideosOffered = 0;  ///< Day number * 100 + count.
  std::int64_t todayVideosRewarded = 0;
  bool offeringVideo = false;
  float offeringVideoCountDown = 0;
  engine::RoutineHandle offerRoutine;
};
