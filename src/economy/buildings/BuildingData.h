#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/boosters/IBoosterTarget.h"
#include "economy/buildings/BuildingAutoIncome.h"
#include "economy/buildings/MicroBoost.h"
#include "economy/seasons/IConditionTrigger.h"
#include "economy/upgrades/Upgradable.h"

class BlockData;
class Building;

/// One building: it becomes unlockable, is unlocked for a price, is lit by the bulbs that walk into it, and
/// from then on earns gold by its level, until a prestige. Its view pays, collects and grants the bonuses.
class BuildingData final : public Upgradable,
                           public IBoosterTarget,
                           public Pellum::Events::IConditionTrigger {
public:
  using MicroBoost = ::MicroBoost;
  using MicroType = ::MicroType;

  struct Data : PersistentData {
    bool unlocked = false;
    bool lit = false;
    SecuredDouble bulbs;
    SecuredDouble collectElapsed;
    bool receivedDiamond = false;
    bool receivedTicket = false;
    bool persistUnlocked = false;
  };

  /// A level to reach and what that costs; level 0 for none.
  struct LevelUp {
    SecuredDouble cost;
    int level = 0;
  };

  static void Register(engine::Registry& types);

  void Wakeup(::BlockData& owner);
  void Load(const IPersistentDataStorage& storage);
  void Launch();
  void Save(IPersistentDataStorage& storage) { storage.Store(*this); }
  /// Forgets the bulbs that are on their way.
  void ShutDown();
  void Prestige(IPersistentDataStorage& storage) override;
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;

  // Its place in the city
  std::string Name() const;
  std::string ShortName() const;
  ::BlockData& BlockData() const { return *block; }
  int Index() const { return index; }
  int GlobalIndex() const { return globalIndex; }
  bool IsFirstBuilding() const { return index == 0; }
  bool IsSpecial() const;
  /// Neighbours in the chain of all the city's buildings.
  BuildingData* Previous() const { return previous; }
  BuildingData* Next() const { return next; }
  /// Its view, while the city's scene is up.
  ::Building* Building() const { return view; }
  void SetBuilding(engine::Handle<::Building> value) { view = value; }
  /// Whether an offer's bubble is attached to its view.
  bool HasBroker() const;

  // Unlocking
  bool Unlockable() const { return unlockable; }
  bool Unlocked() const { return unlocked; }
  bool NotUnlockable() const { return !unlockable && !unlocked && !lit; }
  /// Unlocked at some time, perhaps before a prestige. Tickets and candies are asked only once.
  bool PersistUnlocked() const { return persistUnlocked; }
  SecuredDouble UnlockCost() const { return GetEffectiveCost(0).Round(); }
  bool UnlockByTicket() const { return ticketCost > 0.5; }
  SecuredDouble TicketCost() const { return persistUnlocked ? SecuredDouble() : ticketCost; }
  bool UnlockByCandies() const { return candiesCost > 0.5; }
  SecuredDouble CandiesCost() const { return persistUnlocked ? SecuredDouble() : candiesCost; }
  bool HalloweenUnlockable() const;
  void SetUnlockable();
  /// Opens the next two buildings of the block.
  void SetNextUnlockable();
  /// Returns the price to pay, in the building's own currency.
  SecuredDouble Unlock();

  // Lighting
  bool Lit() const { return lit; }
  SecuredDouble RequiredBulbs() const { return requiredBulbs; }
  SecuredDouble Bulbs() const { return baseFutureBulbs.Value(); }
  const IParameter& BaseFutureBulbsParameter() const { return baseFutureBulbs; }
  /// The bulbs inside and those on their way.
  const SumEvaluator& FutureBulbsParameter() const { return futureBulbs; }
  bool CanEnter() const { return unlocked && !lit && futureBulbs.Value() < requiredBulbs; }
  void BulbWillEntered(IParameter& power) { futureBulbs.AddParameter(power); }
  /// Takes back what BulbWillEntered reserved.
  void BulbTurnedAway(IParameter& power) { futureBulbs.RemoveParameter(power); }
  /// Does not light the building: the caller does, once it has enough.
  void BulbEntered(IParameter& power);
  void LightUp();
  int GetConditionValue(int) const override { return lit ? 2 : unlocked ? 1 : 0; }

  // The bonuses for the first lighting
  SecuredDouble DiamondBonus() const { return diamondBonus; }
  /// Drawn anew on every read, up to a quarter above RealTicketBonus.
  SecuredDouble TicketBonus() const;
  SecuredDouble RealTicketBonus() const;
  bool ReceivedDiamond() const { return receivedDiamond; }
  bool ReceivedTicket() const { return receivedTicket; }
  void ReceiveDiamond() { receivedDiamond = true; }
  void ReceiveTicket() { receivedTicket = true; }

  // Levels
  using Upgradable::GetCost;
  SecuredDouble GetCost(int level) const override { return baseCost * costFactor0.Pow(level); }
  SecuredDouble GetBulkCost(int level) const override;
  SecuredDouble GetValue(int level) const override { return baseProductivity * level; }
  void BindParameter() override;

  // Income
  /// Gold a second, before the city's multiplier.
  const ProductEvaluator& EffectiveValueParameter() const { return effectiveValue; }
  /// Seconds a cycle.
  const ProductEvaluator& EffectiveDurationParameter() const { return effectiveDuration; }
  const IParameter& DurationParameter() const { return duration; }
  IParameter& CityIncomeMultiplierFinal() const { return *cityIncomeMultiplierFinal; }
  void AddValueParameter(IParameter& factor);
  void RemoveValueParameter(IParameter& factor);
  void AddDurationParameter(IParameter& factor);
  void RemoveDurationParameter(IParameter& factor);
  ProductEvaluator& GoldMultiplierParameter() override { return effectiveValue; }
  ProductEvaluator& SpeedMultiplierParameter() override { return effectiveDuration; }
  bool AutoCollect() const override { return autoCollect; }
  void SetAutoCollect(bool value) override;
  /// The fraction of the current cycle that has passed.
  SecuredDouble CollectElapsed() const { return collectElapsed; }
  void UpdateCollectProgress(SecuredDouble fraction) { collectElapsed = fraction; }
  void ResetCollectProgress() { collectElapsed = 0; }
  SecuredDouble IncomeForPeriod(double seconds) const;
  std::string IncomeForPeriodString(double seconds) const;

  // Milestones
  /// The design rules keep them in order of level.
  const std::vector<MicroBoost>& SortedMicroBoosts() const { return microBoosts; }
  void CheckActivateMicroBoost(int level, bool triggerEvent);
  void ActivateMicroboost(MicroBoost& boost, bool active);
  void DeactivateAllMicroBoosts();
  const MicroBoost* NextMicroBoost() const;
  const MicroBoost* LastMicroBoost() const;
  const MicroBoost* BoostAtLevel(int level) const;
  bool UnlockedAllMicroBoost() const { return !NextMicroBoost(); }
  /// The building's visual stage, from 0.
  int LastEvolvedIndex() const;
  int PreviousBoostLevel() const;
  /// These two are -1 past the last milestone.
  int NextBoostLevel() const;
  float NextBoostProgress() const;
  bool EvolvedAtLevel(int level) const { return EvolvedBetweenLevels(level, level); }
  bool EvolvedBetweenLevels(int min, int max) const;
  /// The way to the next milestone, if its cost lies in the range.
  LevelUp Find(SecuredDouble moneyMin, SecuredDouble moneyMax) const;

  engine::Event<BuildingData&> OnUnlockable;
  engine::Event<BuildingData&> OnUnlocked;
  engine::Event<BuildingData&> OnLit;
  engine::Event<BuildingData&> OnProgress;  ///< A bulb has entered.
  engine::Event<BuildingData&, const MicroBoost&> OnUnlockedMicroBoost;

  SecuredDouble requiredBulbs = 1;
  SecuredDouble collectDuration = 5;
  SecuredDouble baseProductivity = 1;  ///< Gold a second for each level.
  SecuredDouble baseCost = 1000;
  SecuredDouble costFactor0 = 5;
  SecuredDouble diamondBonus = 10;
  SecuredDouble ticketBonus;
  SecuredDouble ticketBonusFaster;
  SecuredDouble ticketCost;
  SecuredDouble candiesCost;
  std::vector<MicroBoost> microBoosts;

private:
  friend class ::BlockData;
  friend class CityData;

  using Upgradable::Wakeup;
  void ResetProgress();
  void WireGraph();
  void StartEarning();
  void ListenForHalloween();
  void RefreshHalloweenUnlockable();
  void OnCandiesChanged();
  void OnLevelRaised() { CheckActivateMicroBoost(CurrentLevel(), true); }

  ::BlockData* block = nullptr;
  int index = 0;
  int globalIndex = 0;
  BuildingData* previous = nullptr;
  BuildingData* next = nullptr;
  engine::Handle<::Building> view;

  bool unlockable = false;
  bool unlocked = false;
  bool lit = false;
  bool persistUnlocked = false;
  bool receivedDiamond = false;
  bool receivedTicket = false;
  bool autoCollect = false;
  SecuredDouble collectElapsed;

  engine::Handle<IParameter> cityIncomeMultiplierFinal;
  engine::Handle<AbstractEvaluator> cityAutoIncome;
  engine::Handle<IParameter> autoIncomePeriod;
  engine::Handle<IParameter> costReducer;

  ::Parameter duration;
  ::Parameter baseFutureBulbs;
  ProductEvaluator effectiveValue;
  ProductEvaluator effectiveDuration;
  SumEvaluator futureBulbs;
  std::optional<BuildingAutoIncome> autoIncome;
};
