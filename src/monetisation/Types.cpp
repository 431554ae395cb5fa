/*
 * Registers the types for advertising, the store, the shop, packs and promotion through a single
 * call. Every type describes itself in its own static Register function, and this list only fixes
 * which ones take part and in what order.
 */
#include "monetisation/Types.h"

#include "monetisation/ads/AdPluginListeners.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/ads/MediationPopup.h"
#include "monetisation/packs/IAPPackButton.h"
#include "monetisation/packs/IAPPackChristmas.h"
#include "monetisation/packs/IAPPackLevelUp.h"
#include "monetisation/packs/IAPPackPopup.h"
#include "monetisation/packs/IAPPackShop.h"
#include "monetisation/packs/IAPPackUnlockBlock.h"
#include "monetisation/packs/StarterPacks.h"
#include "monetisation/promotion/CPController.h"
#include "monetisation/promotion/CPPopup.h"
#include "monetisation/shop/BoostButtons.h"
#include "monetisation/shop/DiamondPackViews.h"
#include "monetisation/shop/ProductButton.h"
#include "monetisation/shop/PurchaseWidgets.h"
#include "monetisation/shop/ShopPopup.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/Store.h"

// Stands outside the engine namespace, as do most of the types it lists. A new type has to be
// added here by hand; including its header registers nothing.
void RegisterMonetisationTypes(engine::Registry& types) {
  Mediation::Register(types);
  MediationPopup::Register(types);
  AppLovinListener::Register(types);
  TzEventHandler::Register(types);

  Inventory::Register(types);
  Store::Register(types);

  // The abstract popup comes ahead of the concrete ones, in keeping with the widget list, where a
  // base precedes what derives from it. Keep that order when adding a popup.
  AbstractShopPopup::Register(types);
  ShopPopup::Register(types);
  ShopPopupChina::Register(types);
  ShopButton::Register(types);
  BoostButton::Register(types);
  BoostTimeTravelButton::Register(types);
  BoostRoyalButton::Register(types);
  TicketDiamondPackView::Register(types);
  CandiesDiamondPackView::Register(types);
  ProductButton::Register(types);
  ProductPreview::Register(types);
  PurchaseWatcher::Register(types);

  // Here too the abstract types lead: AbstractIAPPack opens the group, and AbstractStarterPack
  // comes later, so a pack that builds on it belongs further down.
  AbstractIAPPack::Register(types);
  IAPPackLitHouse::Register(types);
  IAPPackSpecialOffer::Register(types);
  AbstractStarterPack::Register(types);
  IAPPackUnlockBlock::Register(types);
  // This type and the next are declared inside IAPPack, unlike their neighbours, so they need the
  // qualifier.
  IAPPack::IAPPackLevelUp::Register(types);
  IAPPack::IAPPackChristmas::Register(types);
  IAPPackGroup::Register(types);
  IAPPackManager::Register(types);

  IAPPackButton::Register(types);
  IAPPackUI::Register(types);
  DoubleStarterPackUI::Register(types);
  IAPPackPopup::Register(types);
  SpecialOfferPopup::Register(types);
  IAPPackShop::Register(types);
  TrueNoAdsProduct::Register(types);

  CPSettings::Register(types);
  CPController::Register(types);
  CPGameView::Register(types);
  CPPopup::Register(types);
}
