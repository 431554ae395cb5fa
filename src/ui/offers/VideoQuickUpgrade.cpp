/*
 * Puts an upgrade offer over its building, counts its time down and ends it. Show stores the offer
 * and its callback, makes this the building's broker and starts RunCooldown. The offer then ends
 * through OnFinish, whether the video pays, the time runs out or the building is unlocked.
 * OnFinish leaves the offer itself in place, which is why a late video can still be compared with
 * it.
 */
#include "ui/offers/VideoQuickUpgrade.h"

#include <utility>

#include "analytics/hub/Analytics.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "core/logging/Logger.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/offers/QuickableUpgrades.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Sprite.h"
#include "monetisation/ads/Mediation.h"
#include "ui/widgets/VideoButtons.h"

void VideoQuickUpgrade::Register(engine::Registry& types) {
  types.Class<VideoQuickUpgrade, engine::Component>("VideoQuickUpgrade")
      .Field("cooldown", &VideoQuickUpgrade::cooldown)
      .Field("offset", &VideoQuickUpgrade::offset)
      .Property("Title", &VideoQuickUpgrade::Title)
      .Property("Icon", &VideoQuickUpgrade::Icon)
      .Property("Progress", &VideoQuickUpgrade::Progress)
      .Property("TrueNoAds", &VideoQuickUpgrade::TrueNoAds)
      .Method("ShowVideo", &VideoQuickUpgrade::ShowVideo);
}

void VideoQuickUpgrade::Show(Offer offer, std::function<void(bool)> onFinished) {
  const BuildingData* target = offer->Target();
  Building* building = target ? target->Building() : nullptr;
  // Checked before a member is touched, so a target without a building leaves an offer already on
  // show as it was.
  if (!building) {
    Logger::Error<VideoQuickUpgrade>("QuickableUpgrade not valid: {0}", *offer);
    if (onFinished) onFinished(false);
    return;
  }

  responder = std::move(offer);
  onFinishedEvent = std::move(onFinished);
  building->SetBroker(this);
  Owner().SetActive(true);

  // An unlocked target has the bubble over its collectable, a locked one over the building itself.
  const engine::SceneObject& anchor =
      target->Unlocked() ? building->DataWrapper().CollectableTransform() : building->Owner();
  Owner().SetPosition(anchor.Position() + offset);
  Owner().SetLocalScale(engine::Vec3(0));
  engine::Tween(this).Scale(1, 1).Eased(engine::Ease::InOutBack);
  StartRoutine(RunCooldown());
  RaiseChanged();

  // Kept in a member because ShowVideo passes the same parameters on with the video.
  adExtraParams = Analytics::ExtraParams(Analytics::AdPlacementHouse, responder->AnalyticsType(),
                                         responder->AnalyticsAmount());
  Analytics::OnVideoButtonShown(responder->AdType(), adExtraParams);
}

void VideoQuickUpgrade::ShowVideo() {
  // The bubble may have gone on to another offer by the time the video pays.
  const engine::Delegate<> grant(this, [this, offer = responder] {
    // Ends the bubble if it still holds this offer; the upgrade is granted either way, because the
    // player has earned it.
    if (offer == responder) OnFinish(true);
    offer->Upgrade();
  });
  if (TrueNoAds()) return grant();
  if (AttemptVideo(responder->AdType()))
    Mediation::ShowRewardedVideo(responder->AdType(), grant, {}, adExtraParams);
}

void VideoQuickUpgrade::OnFinish(bool videoShown) {
  StopAllRoutines();
  if (Building* building = responder ? responder->Target()->Building() : nullptr) building->SetBroker({});
  Owner().SetActive(false);
  // Emptied before the call, so a second OnFinish calls nothing, and a callback that calls Show
  // keeps the new callback it sets.
  if (const auto finished = std::exchange(onFinishedEvent, {})) finished(videoShown);
}

void VideoQuickUpgrade::OnBuildingUnlocked(Building& building) {
  if (responder && &building.Data() == responder->Target()) OnFinish(false);
}

void VideoQuickUpgrade::OnParameterChanged(const IParameter& parameter) {
  if (parameter.IsOn()) RaiseChanged();
}

std::string VideoQuickUpgrade::Title() const { return responder ? responder->Title() : ""; }

engine::Sprite* VideoQuickUpgrade::Icon() const { return responder ? responder->Icon() : nullptr; }

bool VideoQuickUpgrade::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

engine::Routine VideoQuickUpgrade::RunCooldown() {
  for (float elapsed = 0; elapsed <= cooldown; elapsed += engine::Time::Delta()) {
    // With a cooldown of 30, 7.5 elapsed seconds leave 1 - 7.5 / 30 = 0.75.
    progress = 1 - elapsed / cooldown;
    RaiseChanged("progress");
    co_await engine::NextFrame();
  }
  OnFinish(false);
}
