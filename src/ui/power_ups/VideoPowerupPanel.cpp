/*
 * Offers a power-up for a video on a panel that appears now and then. Show brings it in and
 * reports the offer; OnClicked leads to Activate, directly with TrueNoAds and otherwise as the
 * video's reward.
 */
#include "ui/power_ups/VideoPowerupPanel.h"

#include "analytics/hub/Analytics.h"
#include "core/sound/SoundManager.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/power_ups/x2PowerSpeedPanel.h"
#include "ui/widgets/VideoButtons.h"

void VideoPowerupPanel::Register(engine::Registry& types) {
  types.Class<VideoPowerupPanel, PowerUpDataProvider>("VideoPowerupPanel")
      .Field("adType", &VideoPowerupPanel::adType)
      .Property("ShowingOrActivated", &VideoPowerupPanel::ShowingOrActivated)
      .Property("TrueNoAds", &VideoPowerupPanel::TrueNoAds)
      .Method("OnClicked", &VideoPowerupPanel::OnClicked);
}

void VideoPowerupPanel::Show() {
  Appear();
  // Kept in a member, so the video is requested with the same parameters as the offer that was
  // reported.
  adExtraParams = Analytics::ExtraParams(Analytics::AdPlacementOccasional, adType, 2);
  Analytics::OnVideoButtonShown(adType, adExtraParams);
}

void VideoPowerupPanel::OnClicked() {
  if (!clickable) return;
  if (TrueNoAds()) return Activate();
  if (!AttemptVideo(adType)) return;

  // Cleared before the request, so a second tap cannot ask for another video.
  clickable = false;
  // The first delegate activates the power-up; the second only hides the panel.
  Mediation::ShowRewardedVideo(adType, engine::Delegate<>(this, &VideoPowerupPanel::Activate),
                               engine::Delegate<>(x2PowerSpeedPanel.Get(), &x2PowerSpeedPanel::HideX2),
                               adExtraParams);
}

bool VideoPowerupPanel::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

void VideoPowerupPanel::OnCreate() {
  // A panel that is already showing when it is created must stay visible.
  if (!Showing()) HideImmediately();
}

void VideoPowerupPanel::Activate() {
  x2PowerSpeedPanel->HideX2();
  PowerUp()->Activate();
  SoundManager::Instance().PlayPowerupSound();
}
