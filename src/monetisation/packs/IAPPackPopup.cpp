/*
 * Shows one pack by revealing its view among the popup's children and hiding the others. The pack
 * arrives as the popup's data; Setup derives the close colour and product kind from it before the
 * bindings are refreshed. Closing may end the sale, if the pack asks for that. A second popup
 * closes itself and the shop on a purchase.
 */
#include "monetisation/packs/IAPPackPopup.h"

#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "monetisation/shop/ShopPopup.h"
#include "ui/popups/GamePopupController.h"

void IAPPackPopup::Register(engine::Registry& types) {
  types.Class<IAPPackPopup, Popup>("IAPPackPopup")
      .Property("curPack", &IAPPackPopup::CurPack)
      .Property("NonConsumableProduct", &IAPPackPopup::NonConsumableProduct)
      .Property("CloseButtonColor", &IAPPackPopup::CloseButtonColor);
}

void IAPPackPopup::OnCreate() {
  for (IAPPackUI* view : Owner().GetAllInChildren<IAPPackUI>(engine::Search::All)) views.emplace_back(view);
}

void IAPPackPopup::OnEnable() {
  // The product is not checked: any successful purchase closes the popup.
  EventDispatcher::Instance().AddListener(Pellum::EventType::PurchaseSuccess, this, [this] { Dismiss(); });
}

void IAPPackPopup::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void IAPPackPopup::OnBeginShow(const engine::Value& data, bool) {
  curPack = data.Get<AbstractIAPPack>();
  // Must come before RaiseChanged, or the bindings would read the previous pack's colour and
  // product kind.
  Setup();
  RaiseChanged();
}

void IAPPackPopup::OnBeginDismiss(bool, float) {
  // Applies to every way of closing, including the dismissal after a purchase. The level-up pack
  // answers false and so keeps its sale.
  if (!curPack || !curPack->ShouldExpiredWhenClosePopup()) return;
  // Set before the sale expires, so the last chance is already marked as used when ExpireSale
  // runs.
  curPack->SetLastChanceCount(AbstractIAPPack::LastChanceUsed);
  curPack->ExpireSale();
}

void IAPPackPopup::Setup() {
  if (!curPack) return;
  // If no view belongs to the pack, all are hidden and the close colour keeps its earlier value.
  for (IAPPackUI* view : views) {
    if (view->Pack() == curPack) {
      view->Show();
      closeButtonColor = view->CloseColor();
    } else {
      view->Hide();
    }
  }
  if (curPack->UsedLastChance()) curPack->SetLastChanceCount(AbstractIAPPack::LastChanceUsed);
  const Inventory::Product* product = curPack->Product();
  // A pack without a product counts as consumable.
  nonConsumableProduct = product && product->Type() == Inventory::ProductType::NonConsumable;
}

void SpecialOfferPopup::Register(engine::Registry& types) {
  types.Class<SpecialOfferPopup, Popup>("SpecialOfferPopup")
      .Method("OnPurchaseSuccess", &SpecialOfferPopup::OnPurchaseSuccess);
}

void SpecialOfferPopup::OnPurchaseSuccess() {
  Dismiss(false);
  const auto* popups = GamePopupController::Instance();
  // The cast gives null when another popup is current, and that popup is left open.
  if (auto* shop = popups ? dynamic_cast<ShopPopup*>(popups->Container().Current()) : nullptr)
    shop->Dismiss(false);
}
