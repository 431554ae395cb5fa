#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "ui/boosters/TabPopup.h"

class BoosterTab;
class PrestigePanel;

/// Sells boosters: for gold on its first page, and for cells on its second, under the prestige panel.
class BoosterPopup : public TabPopup {
public:
  static constexpr int PrestigeTab = 1;

  static void Register(engine::Registry& types);

  bool AnyAvailable();
  void OnCloseButtonClicked() override;
  void OnCloseByBackPhysics() override { OnCloseButtonClicked(); }

  engine::Handle<PrestigePanel> prestigePanel;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool animated, float seconds) override;

  std::vector<BoosterTab*> boostertabs;
};

/// Opens the booster popup from the head-up display.
class BoosterPopupButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  void OnClicked();
  /// For its badge, which has to ask again when a balance changes.
  bool Notify();

private:
  engine::Handle<BoosterPopup> boosterPopup;
};
