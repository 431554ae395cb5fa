/*
 * Opens offers and announcements on a popup layer of their own. Packs pass through
 * ShowIAPPackPopup, which lets only one be on the layer at a time; the other popups are shown
 * without such a check.
 */
#include "ui/popups/TopPopupController.h"

#include <algorithm>

#include "core/launch/AppTrackingPopup.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "monetisation/packs/AbstractIAPPack.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/packs/IAPPackPopup.h"
#include "ui/seasons/HalloweenPopup.h"

void TopPopupController::Register(engine::Registry& types) {
  types.Class<TopPopupController, AbstractPopupController>("TopPopupController")
      .Method("ShowSpecialOfferPopup", &TopPopupController::ShowSpecialOfferPopup)
      .Method("ShowHalloweenPopup", &TopPopupController::ShowHalloweenPopup);
}

TopPopupController* TopPopupController::Instance() {
  // The layer may be asked for before its OnCreate has run, so it is looked up then. The result
  // can still be null, and the next call searches again.
  if (!instance) instance = engine::World::Instance().Find<TopPopupController>();
  return instance;
}

void TopPopupController::ShowIAPPackPopup(AbstractIAPPack& pack) {
  const auto offersPack = [](Popup* popup) { return dynamic_cast<IAPPackPopup*>(popup) != nullptr; };
  // A second pack is dropped, not queued: its caller has to ask again once the first popup is
  // gone.
  if (std::none_of(Container().Popups().begin(), Container().Popups().end(), offersPack)) {
    Show<IAPPackPopup>(true, pack);
  }
}

void TopPopupController::ShowSpecialOfferPopup() {
  // Without a current special offer nothing is shown.
  if (AbstractIAPPack* offer = IAPPackManager::Instance().SpecialOffer()) ShowIAPPackPopup(*offer);
}

void TopPopupController::ShowHalloweenPopup() { Show<HalloweenPopup>(); }

void TopPopupController::ShowAppTrackingPopup(std::function<void()> callback) {
  Show<AppTrackingPopup>(true, std::move(callback));
}

void TopPopupController::OnCreate() {
  AbstractPopupController::OnCreate();
  instance = this;
}
