/*
 * Holds the state of the panel and gives out the figures it deals in: multipliers, offline limits,
 * video rewards and the income of the top building. The reward and offline getters read a power-up
 * or a parameter at the moment of the call, and their minute and hour forms are worked out from
 * the raw seconds. The multipliers at the end of the class differ: they are plain fields filled
 * from outside, so a getter such as TotalIncomeMultiplier returns whatever was written last.
 */
#pragma once

#include <string>
#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/input/IEscapeResponder.h"
#include "economy/formulas/ParameterSelector.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

class BuildingData;
class SummaryEntry;

/// The statistics: what multiplies the city's income and its bulbs' power, and what the videos give.
class SummaryPanel : public engine::Component, public DataProvider, public IEscapeResponder {
public:
  static void Register(engine::Registry& types);

  void Show();
  void Hide();
  // Asks the content object itself, so there is no second flag that could disagree with it.
  bool Shown() const { return content->ActiveSelf(); }
  bool HandleEscape() override;

  /// Something has changed that the player has not seen. While the panel is shown, lines blink instead.
  bool Changed() const { return changed; }
  void SetChanged(bool value);
  void OnChanged() { SetChanged(true); }
  void PrestigeChanges();
  void OnPrestigePlus() { PrestigeChanges(); }
  // Goes to RaiseChanged and not to SetChanged, unlike OnChanged.
  void OnParameterChanged() { RaiseChanged(); }

  void AnimateAllIfChanged();
  void AnimateAll();
  void DiscardChanges();
  void BindAll();

  // Boosts of one kind add up, so these are not the products of the lines below them.
  SecuredDouble TotalIncomeMultiplier() const { return goldMultiplier; }
  SecuredDouble TotalPowerMultiplier() const;

  // Durations are in seconds.
  SecuredDouble OfflineTimeLimit() const { return offlineMaxDuration->Value(); }
  // The part of an hour is lost in the int, so exact sums need OfflineTimeLimit. 7200 seconds give
  // 2.
  int OfflineTimeLimitHours() const { return (OfflineTimeLimit() / 3600).AsInt(); }
  std::string OfflineTimeLimitString() const;
  SecuredDouble OfflineMultiplier() const { return offlineMultiplier.Parameter()->Value(); }

  // The selector's value is used unchecked here and in the duration below, so powerUp has to
  // resolve to a power-up before either is called.
  SecuredDouble PowerAdRewardMultiplier() const { return powerUp.Value()->FinalFactor(); }
  SecuredDouble PowerAdRewardDuration() const { return powerUp.Value()->FinalDuration(); }
  int PowerAdRewardDurationMins() const { return Minutes(PowerAdRewardDuration()); }
  std::string PowerAdRewardDurationString() const { return MinutesString(PowerAdRewardDurationMins()); }

  SecuredDouble SpeedAdRewardMultiplier() const { return speedUp.Value()->FinalFactor(); }
  SecuredDouble SpeedAdRewardDuration() const { return speedUp.Value()->FinalDuration(); }
  int SpeedAdRewardDurationMins() const { return Minutes(SpeedAdRewardDuration()); }
  std::string SpeedAdRewardDurationString() const { return MinutesString(SpeedAdRewardDurationMins()); }

  SecuredDouble TimeTravelDuration() const { return timeTravelDurationFinal->Value(); }
  int TimeTravelDurationMins() const { return Minutes(TimeTravelDuration()); }
  std::string TimeTravelDurationString() const { return MinutesString(TimeTravelDurationMins()); }

  SecuredDouble TopBuildingIncomeNoMultiplier() const;
  // An income of 200 under a multiplier of 3 gives 600. The result is only as fresh as the last
  // write to goldMultiplier.
  SecuredDouble TopBuildingIncome() const { return TopBuildingIncomeNoMultiplier() * goldMultiplier; }
  BuildingData* TopBuilding() const;
  std::string TopBuildingString() const;

  engine::Callbacks<bool> onChanged;

private:
  // Shared by all the minute getters, so that they round alike: 300 seconds give 5.
  static int Minutes(SecuredDouble seconds) { return (seconds / 60).AsInt(); }
  static std::string MinutesString(int minutes);

  void OnCreate() override;
  void OnStart() override;
  void BindParameters();

  engine::Handle<engine::SceneObject> raycastBlocker;
  engine::Handle<engine::SceneObject> content;
  PowerUpSelector powerUp;
  PowerUpSelector speedUp;
  ParameterSelector topHouse;
  ParameterSelector offlineMultiplier;
  float blinkDuration = 0.3f;
  std::vector<engine::Handle<SummaryEntry>> prestigeEntries;

  // OfflineTimeLimit reads through this handle without a check, so it must be set before the limit
  // is asked for.
  engine::Handle<IParameter> offlineMaxDuration;
  engine::Handle<IParameter> timeTravelDurationFinal;
  std::vector<engine::Handle<SummaryEntry>> entries;
  bool changed = false;
  bool justPrestiged = false;

  // Written by the parameter binders of the screen.
  SecuredDouble videoGold;
  SecuredDouble videoSpeed;
  SecuredDouble videoPower;
  SecuredDouble totalIncome;
  SecuredDouble incomeMultiplierByCells;
  SecuredDouble incomeMultiplierByBoosters;
  // 1 is the neutral factor: a product that takes this in is unchanged until another value is
  // written.
  SecuredDouble incomeMultiplierByAds = 1;
  SecuredDouble powerMultiplierByCells;
  SecuredDouble powerMultiplierByBoosters;
  SecuredDouble powerMultiplierByAds = 1;
  SecuredDouble goldMultiplier;
};
