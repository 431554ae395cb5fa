/*
 * Connects rewarded videos to scene objects. A click goes through AttemptVideo, which reports the
 * attempt and stops with an alert if no video is ready; otherwise the video is shown and its
 * delegate raises onComplete. The listener follows the availability event while it is enabled and
 * passes on changes only.
 */
#include "ui/widgets/VideoButtons.h"

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"

bool AttemptVideo(Mediation::RewardType type) {
  Analytics::OnVideoAttempt(type);
  if (Mediation::IsRewardedAvailable()) return true;
  Mediation::ShowNoAdsAlert();
  return false;
}

void VideoHandler::Register(engine::Registry& types) {
  types.Class<VideoHandler, RippleBase>("VideoHandler")
      .Field("adType", &VideoHandler::adType)
      .Field("onComplete", &VideoHandler::onComplete);
}

void VideoHandler::OnClicked() {
  if (!AttemptVideo(adType)) return;
  Mediation::ShowRewardedVideo(adType, engine::Delegate<>(this, [this] { onComplete.Raise(); }));
}

void VideoButton::Register(engine::Registry& types) { types.Class<VideoButton, Switcher>("VideoButton"); }

bool VideoButton::State() const { return Mediation::IsRewardedAvailable(); }

void VideoListener::Register(engine::Registry& types) {
  types.Class<VideoListener, engine::Component>("VideoListener")
      .Field("listener", &VideoListener::listener)
      .Property("Available", &VideoListener::Available);
}

void VideoListener::SetAvailable(bool value) {
  // The stored value is empty at first and so differs from both true and false: the first call is
  // announced even when it says false. Later calls with the same value stop here.
  if (available == value) return;
  available = value;
  // The value is stored before this, so whoever reads Available in answer to the notice gets the
  // new one.
  RaiseChanged();
  listener.Raise(value);
}

void VideoListener::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::RewardedAvailabilityChanged, this,
                                          &VideoListener::OnAdsChanged);
  // The event only tells of later changes, so the present state is read once here.
  OnAdsChanged();
}

void VideoListener::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void VideoListener::OnAdsChanged() { SetAvailable(Mediation::IsRewardedAvailable()); }

void VideoButtonFlexible::Register(engine::Registry& types) {
  types.Class<VideoButtonFlexible, engine::Component>("VideoButtonFlexible")
      .Property("IsChina", &VideoButtonFlexible::IsChina)
      .Property("IsNotChina", &VideoButtonFlexible::IsNotChina);
}
