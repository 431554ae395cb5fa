/*
 * Connects the upgrade rows and the skin list to the popup's life, and lets a button elsewhere ask
 * whether anything in it can be had. The skin list is set up on showing and set down on dismissal,
 * and the search for a video offer runs on showing and at each OnGoldChanged(). AnyAvailable() can
 * be asked before the popup was ever shown, so the rows and the list are looked up on first use.
 */
#include "ui/upgrades/UpgradePopup.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/popups/GamePopupController.h"
#include "ui/skins/ListSkinView.h"
#include "ui/skins/UISkinItemView.h"
#include "ui/upgrades/UpgradeButton.h"

void UpgradePopup::Register(engine::Registry& types) {
  types.Class<UpgradePopup, Popup>("UpgradePopup")
      .Property("AnyAvailable", &UpgradePopup::AnyAvailable)
      .Method("OnGoldChanged", &UpgradePopup::OnGoldChanged);
}

ListSkinView& UpgradePopup::ListSkinView() {
  if (!listSkinView) listSkinView = Owner().GetInChildren<::ListSkinView>();
  return *listSkinView;
}

UpgradableVideoCoordinator& UpgradePopup::Coordinator() {
  // Fetched on each call and not kept, so that it belongs to the city that is current now.
  return Cities::Current().upgradableManager->SpeedSpecialCoordinator();
}

bool UpgradePopup::AnyAvailable() {
  // Gathered once and kept as plain pointers, so the rows have to live as long as the popup.
  if (buttons.empty()) buttons = Owner().GetAllInChildren<UpgradeButton>(engine::Search::All);
  return std::ranges::any_of(buttons, &UpgradeButton::Enabled) ||
         std::ranges::any_of(ListSkinView().ListItemView(), &UISkinItemView::Available);
}

void UpgradePopup::OnGoldChanged() { Coordinator().FindOffer(Cities::Current().Gold()); }

void UpgradePopup::OnInstantiate() { ListSkinView().Setup(); }

void UpgradePopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  // OnInstantiate() calls this too, so Setup() has to bear a second call without a Setdown() in
  // between.
  ListSkinView().Setup();
  ListSkinView().LineUp();
  Analytics::OnShowUpgradePopup();
  // Looks for an offer with the gold in hand, without waiting for the balance to change.
  OnGoldChanged();
}

void UpgradePopup::OnShown() { EventDispatcher::Instance().Dispatch(Pellum::EventType::OpenUpgradePopup); }

void UpgradePopup::OnBeginDismiss(bool, float) { ListSkinView().Setdown(); }

void UpgradePopup::OnCloseButtonClicked() {
  Popup::OnCloseButtonClicked();
  EventDispatcher::Instance().Dispatch(Pellum::EventType::CloseUpgradePopup);
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

void UpgradePopupButton::Register(engine::Registry& types) {
  types.Class<UpgradePopupButton, engine::Component>("UpgradePopupButton")
      .Property("Notify", &UpgradePopupButton::Notify)
      .Method("OnClicked", &UpgradePopupButton::OnClicked);
}

void UpgradePopupButton::OnClicked() {
  if (!Pellum::Settings::LockUI()) GamePopupController::Instance()->Show<UpgradePopup>();
}

bool UpgradePopupButton::Notify() {
  const GamePopupController* layer = GamePopupController::Instance();
  // Without a controller the handle stays empty and the badge is off. The search is repeated until
  // the popup is found.
  if (!upgradePopup && layer) upgradePopup = layer->Owner().GetInChildren<UpgradePopup>(engine::Search::All);
  return !Pellum::Settings::LockUI() && upgradePopup && upgradePopup->AnyAvailable();
}
