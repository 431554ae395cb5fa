/*
 * Drives two shop popups built on a shared base. The full one binds its booster rows at the start
 * and raises a change for its bindings when it starts, is shown, resumes or hears of a purchase.
 * The smaller one adds only its own way of showing a rewarded video. Both ShowVideo methods use up
 * a free video and grant the bonus from the reward callback, but they differ in when the video is
 * counted.
 */
#include "monetisation/shop/ShopPopup.h"

#include "analytics/hub/Analytics.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/events/EventDispatcher.h"
#include "core/layout/ScrollRectLocator.h"
#include "core/profile/Settings.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/Cities.h"
#include "economy/cities/GameConfig.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/store/Store.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/TopPopupController.h"

void ShopPopup::Register(engine::Registry& types) {
  types.Class<ShopPopup, AbstractShopPopup>("ShopPopup")
      .Field("scrollView", &ShopPopup::scrollView)
      .Property("TrueNoAds", &ShopPopup::TrueNoAds)
      .Property("IsHalloween", &ShopPopup::IsHalloween)
      .Method("ShowSpecialOfferPopup", &ShopPopup::ShowSpecialOfferPopup)
      .Method("OnRestorePurchaseClicked", &ShopPopup::OnRestorePurchaseClicked)
      .Method("UpdateView", &ShopPopup::UpdateView);
}

bool ShopPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

bool ShopPopup::IsHalloween() const { return Pellum::Settings::IsHalloween(); }

void ShopPopup::ShowSpecialOfferPopup() const {
  if (auto* popups = TopPopupController::Instance()) popups->ShowSpecialOfferPopup();
}

void ShopPopup::OnRestorePurchaseClicked() const { Store::Instance().RestorePurchases(); }

void ShopPopup::OnEnable() {
  AbstractShopPopup::OnEnable();
  EventDispatcher::Instance().AddListener(Pellum::EventType::PurchaseSuccess, this,
                                          &ShopPopup::OnPurchaseSuccess);
}

void ShopPopup::OnStart() {
  AbstractShopPopup::OnStart();
  BindRows(BoosterManager::Instance().RoyalGroup().SortedBoosters());
  UpdateView();
}

void ShopPopup::OnBeginShow(const engine::Value& data, bool animated) {
  AbstractShopPopup::OnBeginShow(data, animated);
  UpdateView();
  const auto* location = data.Get<std::string>();
  // Data that holds no string, or an empty one, leaves the scroll position as it is.
  if (location && !location->empty()) scrollView->Get<Pellum::ScrollRectLocator>()->Locate(*location);
}

void ShopPopup::OnResumed() {
  AbstractShopPopup::OnResumed();
  UpdateView();
}

void ShopPopup::ShowVideo() {
  // Worked out once before the ad, so the ad's parameters and the telemetry in the callback carry
  // the same number. The cast drops any fraction.
  const int bonus = static_cast<int>(GameConfig::Instance().GemShopBonusByVideo);
  // The callback can run after this method has returned, so it holds the popup through a handle
  // instead of a bare this.
  const auto reward = [shop = engine::Handle(this), bonus] {
    // The free video is counted only here, so an ad that ends without a reward does not use one
    // up.
    UseFreeVideo(shop);
    GrantVideoBonus(shop);
    if (auto* telemetry = TessalyController::Instance()) {
      // The balance passed at the end of this call is read after GrantVideoBonus has run, not
      // before.
      telemetry->TrackCurrencyGet(
          Analytics::HardPlacements::FreeDiamondShop, TessalyController::PlacementType::Main,
          TessalyController::CurrencyType::Hard, "diamond", bonus, Pellum::Settings::Diamond());
    }
  };
  Mediation::ShowRewardedVideo(Mediation::RewardType::ShopDiamond, reward, {},
                               Analytics::ExtraParams(Analytics::AdPlacementShop, "Hard", bonus));
}

void ShopPopup::OnPurchaseSuccess(Pellum::EventType, const engine::Value& id) {
  const auto* text = id.Get<std::string>();
  // The event may carry no string. That counts as no starter pack, so the popup just refreshes.
  const bool starter = text && (Store::IsStarterPack(*text) || Store::IsLittleStarterPack(*text));
  const auto* popups = GamePopupController::Instance();
  // Closes only when this popup is the container's current one; with another popup current, it
  // stays and refreshes.
  if (starter && popups && popups->Container().Current() == this) return Dismiss(false);
  UpdateView();
}

void ShopPopupChina::Register(engine::Registry& types) {
  types.Class<ShopPopupChina, AbstractShopPopup>("ShopPopupChina")
      .Field("resetVideoInterval", &ShopPopupChina::resetVideoInterval);
}

void ShopPopupChina::ShowVideo() {
  // Nothing here gives the video back if the reward callback does not run, whereas ShopPopup
  // counts it inside that callback.
  UseFreeVideo(this);
  Mediation::ShowRewardedVideo(Mediation::RewardType::ShopDiamond,
                               [shop = engine::Handle(this)] { GrantVideoBonus(shop); });
}
