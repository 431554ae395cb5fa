#pragma once

#include "core/binding/IDataProvider.h"
#include "core/events/EventType.h"
#include "monetisation/shop/AbstractShopPopup.h"

/// The diamond shop, with the packs and the catalogue's products. Its data is the anchor to scroll to, if
/// any.
class ShopPopup final : public AbstractShopPopup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  bool TrueNoAds() const;
  bool IsHalloween() const;

  void ShowSpecialOfferPopup() const;
  void OnRestorePurchaseClicked() const;
  void UpdateView() { RaiseChanged(); }

private:
  void OnEnable() override;
  void OnStart() override;
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnResumed() override;
  void ShowVideo() override;
  void OnPurchaseSuccess(Pellum::EventType event, const engine::Value& id);

  engine::Handle<engine::SceneObject> scrollView;
};

/// The shop of a build without products. A free video is used up as it starts.
class ShopPopupChina final : public AbstractShopPopup {
public:
  static void Register(engine::Registry& types);

private:
  void ShowVideo() override;

  float resetVideoInterval = 86400;
};
