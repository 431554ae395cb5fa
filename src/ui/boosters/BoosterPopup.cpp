/*
 * Shows the booster pages and tells the badge in the head-up display whether anything can be
 * bought. Opening and dismissal are announced as events around the page handling inherited from
 * `TabPopup`, and an explicit close also leads to an offer or an advertisement.
 */
#include "ui/boosters/BoosterPopup.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/boosters/BoosterTab.h"
#include "ui/popups/GamePopupController.h"
#include "ui/prestige/PrestigePanel.h"

void BoosterPopup::Register(engine::Registry& types) {
  types.Class<BoosterPopup, TabPopup>("BoosterPopup")
      .Field("prestigePanel", &BoosterPopup::prestigePanel)
      .Property("AnyAvailable", &BoosterPopup::AnyAvailable);
}

bool BoosterPopup::AnyAvailable() {
  // Looked up on first use, because the badge can ask before the popup has ever been shown. While
  // no page is found, the answer is false and the search is repeated next time.
  if (boostertabs.empty()) boostertabs = Owner().GetAllInChildren<BoosterTab>(engine::Search::All);
  return std::ranges::any_of(boostertabs, [](const BoosterTab* tab) { return tab->Group().AnyAvailable(); });
}

void BoosterPopup::OnBeginShow(const engine::Value& data, bool animated) {
  // First, so that a listener can still choose the page.
  EventDispatcher::Instance().Dispatch(Pellum::EventType::OpenBoosterPopup);
  TabPopup::OnBeginShow(data, animated);
}

void BoosterPopup::OnBeginDismiss(bool animated, float seconds) {
  TabPopup::OnBeginDismiss(animated, seconds);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::CloseBoosterPopup);
}

// The back key comes here too, through `OnCloseByBackPhysics`. A dismissal that bypasses this
// method brings no offer.
void BoosterPopup::OnCloseButtonClicked() {
  TabPopup::OnCloseButtonClicked();
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

void BoosterPopupButton::Register(engine::Registry& types) {
  types.Class<BoosterPopupButton, engine::Component>("BoosterPopupButton")
      .Property("Notify", &BoosterPopupButton::Notify)
      .Method("OnClicked", &BoosterPopupButton::OnClicked);
}

void BoosterPopupButton::OnClicked() {
  if (!Pellum::Settings::LockUI()) GamePopupController::Instance()->Show<BoosterPopup>();
}

bool BoosterPopupButton::Notify() {
  const GamePopupController* layer = GamePopupController::Instance();
  // Found once and kept; until the layer exists, the badge stays off.
  if (!boosterPopup && layer) boosterPopup = layer->Owner().GetInChildren<BoosterPopup>(engine::Search::All);
  return !Pellum::Settings::LockUI() && boosterPopup && boosterPopup->AnyAvailable();
}
