#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// On the booster popup's second page: what the cells give, and the way to a prestige.
class PrestigePanel : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }

  void Prestige();
  void OnBuyBooster() { RaiseChanged("default"); }
  /// Of the group's boosters of that kind that are in force.
  SecuredDouble GetProductMultiplier(PremiumBoosterFinal::BoostInfo::Type type) const;

  std::string BoostPerCell() const;
  std::string CurrentCellBoost() const;
  std::string LightPowerMuliplier() const;
  std::string IncomeMultiplier() const;
  std::string OfflineBonus() const;
  bool EnablePrestige() const;
  bool DisablePrestige() const { return !EnablePrestige(); }
  bool PrestigeFirstTime() const { return !PrestigeSecondTime(); }
  bool PrestigeSecondTime() const;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPrestigePlusPlus();
  static engine::Routine AnimateCellText(engine::Handle<engine::Text> text, SecuredDouble from);
  BoosterGroup& PremimumGroup() const { return *boosterGroupSelector.Value(); }

  BoosterGroupSelector boosterGroupSelector;
  engine::Handle<engine::Text> cellText;

  SecuredDouble currentCell;  ///< The cells when the prestige popup was opened.
  bool underPrestigePopup = false;
  engine::RoutineHandle animateCellTextRoutine;
};
