#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

class ListSkinView;
class UpgradableVideoCoordinator;
class UpgradeButton;

/// Sells the bulb factory's upgrades, and the bulbs' skins.
class UpgradePopup : public Popup {
public:
  static void Register(engine::Registry& types);

  bool AnyAvailable();
  void OnGoldChanged();
  ::ListSkinView& ListSkinView();

  void OnInstantiate() override;
  void OnCloseButtonClicked() override;
  void OnCloseByBackPhysics() override { OnCloseButtonClicked(); }

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnShown() override;
  void OnBeginDismiss(bool animated, float seconds) override;
  static UpgradableVideoCoordinator& Coordinator();

  std::vector<UpgradeButton*> buttons;
  engine::Handle<::ListSkinView> listSkinView;
};

/// Opens the upgrade popup from the head-up display.
class UpgradePopupButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  void OnClicked();
  /// For its badge, which has to ask again when a balance changes.
  bool Notify();

private:
  engine::Handle<UpgradePopup> upgradePopup;
};
