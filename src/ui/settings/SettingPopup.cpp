/*
 * Runs the settings popup: its buttons lead to other popups, the privacy policy or the way out,
 * and its properties feed the bound views. While open it follows CPController's ShouldNotify, so
 * that the views are refreshed when that changes. Close, which the back action also uses, goes on
 * to an offer or an interstitial, whereas a purchase dismisses the popup without one.
 */
#include "ui/settings/SettingPopup.h"

#include "core/device/Utils.h"
#include "core/launch/Geolocation.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/promotion/CPController.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/AttributionSdk.h"
#include "ui/popups/GamePopupController.h"
#include "ui/settings/GameInfoPopup.h"

void SettingPopup::Register(engine::Registry& types) {
  using Self = const SettingPopup&;
  types.Class<SettingPopup, Popup>("SettingPopup")
      .Field("content", &SettingPopup::content)
      .Property("VersionString",
                [](Self) {
                  // Shorter than the string in GameInfoPopup, which adds the CN prefix and the
                  // mode.
                  return engine::Format("{0}-{1}", Utils::GetAppVersionName(), Utils::GetAppVersionCode());
                })
      .Property("MoreGamesEnabled", &CPController::Enabled)
      .Property("SupportEnabled", &CPController::Enabled)
      .Property("NotifyMoreGames", [](Self) { return CPController::ShouldNotify.Value(); })
      .Property("California", &Geolocation::IsCa)
      .Property("UserID", &standins::AttributionSdk::DeviceId)
      .Method("ShowGameInfo", &SettingPopup::ShowGameInfo)
      .Method("MoreGames", &SettingPopup::MoreGames)
      .Method("SendFeedBack", &SettingPopup::SendFeedBack)
      .Method("GoToCali", &SettingPopup::GoToCali)
      .Method("Close", &SettingPopup::Close);
}

void SettingPopup::ShowGameInfo() const {
  if (auto* popups = GamePopupController::Instance()) popups->Show<GameInfoPopup>();
}

void SettingPopup::MoreGames() const { GamePopupController::Instance()->ShowMoreGames(); }

void SettingPopup::SendFeedBack() const { GamePopupController::Instance()->ShowSupport(); }

void SettingPopup::GoToCali() const {
  const std::string address = platform::Current().settings->Address("links.privacyPolicy");
  // Without a configured address nothing is opened, and the log tells why.
  if (address.empty()) return Logger::Log<SettingPopup>("The privacy policy has no address");
  platform::Current().desktop->OpenLink(address);
}

void SettingPopup::Close() {
  Dismiss();
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

void SettingPopup::Resize(const engine::Value&) const {
  constexpr float Trim = 170;
  // The content's offset is subtracted, so a negative y adds to the height: content 600 high at y
  // = -120 gives 600 + 120 + 170 = 890.
  Owner().Get<engine::Frame>()->SetHeight(content->Height() - content->AnchoredPosition().y + Trim);
}

void SettingPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  CPController::ShouldNotify.OnChanged.Subscribe(this, [this] { RaiseChanged(); });
  // ShouldNotify may have changed while the popup was closed and unsubscribed, so the views are
  // refreshed once without waiting for a change.
  RaiseChanged();
}

void SettingPopup::OnBeginDismiss(bool animated, float seconds) {
  // Pairs with the subscription in OnBeginShow. The callback captures this popup, so it must not
  // stay subscribed after the popup has gone.
  CPController::ShouldNotify.OnChanged.Unsubscribe(this);
  Popup::OnBeginDismiss(animated, seconds);
}
