#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"
#include "monetisation/packs/IAPPackUI.h"

/// Shows the pack that is its data. A pack's last chance ends with this showing.
class IAPPackPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  AbstractIAPPack* CurPack() const { return curPack; }
  bool NonConsumableProduct() const { return nonConsumableProduct; }
  engine::Color CloseButtonColor() const { return closeButtonColor; }

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool animated, float seconds) override;
  void Setup();

  std::vector<engine::Handle<IAPPackUI>> views;
  AbstractIAPPack* curPack = nullptr;
  bool nonConsumableProduct = false;
  engine::Color closeButtonColor = IAPPackUI::DefaultCloseColor;
};

/// Closes itself, and the shop beneath it, when its `EventListener` tells it of a purchase.
class SpecialOfferPopup final : public Popup {
public:
  static void Register(engine::Registry& types);

  void OnPurchaseSuccess();
};
