/*
 * Drives the king's button: Show brings it up and reports his video as offered, and a click opens
 * the popup while the button is clickable.
 */
#include "ui/king/BulbKingUI.h"

#include "analytics/hub/Analytics.h"
#include "city/root/City.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/king/BulbKingPopup.h"
#include "ui/popups/GamePopupController.h"

void BulbKingUI::Register(engine::Registry& types) {
  types.Class<BulbKingUI, engine::Component>("BulbKingUI")
      .Method("OnBulbKingClicked", &BulbKingUI::OnBulbKingClicked);
}

void BulbKingUI::Show() {
  Appear();
  Analytics::OnVideoButtonShown(Mediation::RewardType::BulbKing, BulbKingPopup::AdExtraParams());
}

void BulbKingUI::OnBulbKingClicked() {
  if (clickable) GamePopupController::Instance()->Show<BulbKingPopup>();
}

BulbKingController& BulbKingUI::KingController() const { return City::Current()->KingController(); }

void BulbKingUI::OnStart() {
  // The check spares a button that Show has already brought up before OnStart runs.
  if (!Showing()) HideImmediately();
}
