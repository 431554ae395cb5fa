/*
 * Keeps the shop's list of packs up to date and offers the no-ads product. OnCreate collects the
 * views of operated packs, and while the shop is enabled UpdateList shows or hides them after
 * manager changes and matching purchases. The product component looks up its item when first
 * needed, then opens the offer or buys the item.
 */
#include "monetisation/packs/IAPPackShop.h"

#include <algorithm>

#include "analytics/splittests/SplittestController.h"
#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "monetisation/packs/IAPPackUI.h"
#include "monetisation/store/Store.h"
#include "ui/popups/TopPopupController.h"

void IAPPackShop::Register(engine::Registry& types) {
  types.Class<IAPPackShop, engine::Component>("IAPPackShop").Requires<engine::Frame>();
}

void IAPPackShop::UpdateList() {
  for (IAPPackUI* view : views) {
    // Hiding first means that a view which stays listed also goes through Show again, not just
    // newly listed ones.
    view->Hide();
    if (view->Pack()->ShoulShowInShop()) view->Show();
  }
  // Once is enough, after all views have their final visibility.
  Owner().Get<engine::Frame>()->Rebuild();
}

void IAPPackShop::OnCreate() {
  for (IAPPackUI* view : Owner().GetAllInChildren<IAPPackUI>(engine::Search::All)) {
    view->Hide();
    // A view left out here stays hidden, since UpdateList never visits it. That is the case for
    // whichever starter pack the city's group did not choose.
    if (IAPPackManager::Instance().Operates(view->Pack())) views.emplace_back(view);
  }
}

void IAPPackShop::OnEnable() {
  IAPPackManager::Instance().OnChanged.Subscribe(this, &IAPPackShop::UpdateList);
  // After the packs' own handlers, since the double starter pack turns its page without an event.
  EventDispatcher::Instance().AddListener(Pellum::EventType::PurchaseSuccess, this,
                                          &IAPPackShop::OnPurchaseSuccess, 1);
  // Catches up with changes that happened while the shop was disabled and not subscribed.
  UpdateList();
}

void IAPPackShop::OnDisable() {
  IAPPackManager::Instance().OnChanged.Unsubscribe(this);
  EventDispatcher::Instance().RemoveListeners(this);
}

void IAPPackShop::OnPurchaseSuccess(Pellum::EventType, const engine::Value& id) {
  // Null if the event carries no string, and then the list is left alone.
  const auto* text = id.Get<std::string>();
  // Asks each pack, not just its current id, because a pack may recognise several products.
  if (text && std::ranges::any_of(views, [&](IAPPackUI* view) { return view->Pack()->CompareID(*text); })) {
    UpdateList();
  }
}

void TrueNoAdsProduct::Register(engine::Registry& types) {
  types.Class<TrueNoAdsProduct, engine::Component>("TrueNoAdsProduct")
      .Method("OpenSpecialOffer", &TrueNoAdsProduct::OpenSpecialOffer)
      .Method("Purchase", &TrueNoAdsProduct::Purchase);
}

const engine::Type* TrueNoAdsProduct::GetDataType() const { return &engine::TypeOf<Inventory::Product>(); }

const Inventory::Product* TrueNoAdsProduct::Product() {
  // A product that was found is kept even if the split test's id changes later; a failed lookup is
  // tried again on the next call.
  if (!product) product = Inventory::Instance().Find(SplittestController::Instance().TrueNoAdsProductID());
  return product;
}

void TrueNoAdsProduct::OpenSpecialOffer() const {
  if (auto* popups = TopPopupController::Instance()) popups->ShowSpecialOfferPopup();
}

void TrueNoAdsProduct::Purchase() {
  // The call to Product fills the field that is read next. If the lookup finds nothing, no
  // purchase starts.
  if (Product()) Store::Instance().Purchase(product->id);
}
