/*
 * Offers the gold earned offline, plain or doubled for a video or diamonds, and keeps what is paid
 * in step with what is owed. OnBeginShow opens a new claim, and the three choices are guarded by
 * clickable. Close and CollectByGem pay through Collect, which notes the amount in the claim. A
 * video pays through OnVideoRewarded, which may run after another choice and then pays the
 * difference. Each payment carries TellCity, so the city can learn that the offer is credited.
 */
#include "ui/offline/OfflineGoldPopup.h"

#include <algorithm>
#include <functional>

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/splittests/Splittests.h"
#include "city/particles/UIParticle.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/offline/GoldDoubledPopup.h"
#include "ui/popups/GamePopupController.h"

namespace {

constexpr auto Placement = Mediation::RewardType::Offline;

/// The city keeps the offer on disk until its gold is credited.
std::function<void()> TellCity(const OfflineOffer& offer) {
  // Holds a copy of the offer, so the callback doesn't depend on the claim or the popup still
  // being there.
  return [offer] { Cities::Current().OnOfflineOfferCredited(offer); };
}

void ReportStatus(const std::string& status) {
  SplittestController::Instance().ChangeStatus<SkipAdsByDiamondTest>(status);
}

}  // namespace

void OfflineGoldPopup::Register(engine::Registry& types) {
  types.Class<OfflineGoldPopup, Popup>("OfflineGoldPopup")
      .StaticField("VideoMultiplier", &VideoMultiplier)
      .StaticField("DiamondCost", &DiamondCost)
      .Property("OfflineMaxDuration", &OfflineGoldPopup::OfflineMaxDuration)
      .Property("OfflineMaxDurationHours", &OfflineGoldPopup::OfflineMaxDurationHours)
      .Property("OfflineTime", &OfflineGoldPopup::OfflineTime)
      .Property("OfflineTimeString", &OfflineGoldPopup::OfflineTimeString)
      .Property("RealOfflineTime", &OfflineGoldPopup::RealOfflineTime)
      .Property("RealOfflineTimeString", &OfflineGoldPopup::RealOfflineTimeString)
      .Property("Description", &OfflineGoldPopup::Description)
      .Property("Bonus", &OfflineGoldPopup::Bonus)
      .Property("VideoBonus", &OfflineGoldPopup::VideoBonus)
      .Property("TrueNoAds", &OfflineGoldPopup::TrueNoAds)
      .Method("Close", &OfflineGoldPopup::Close)
      .Method("OnVideoCollect", &OfflineGoldPopup::OnVideoCollect)
      .Method("CollectByGem", &OfflineGoldPopup::CollectByGem)
      .Method("TriggerChanged", &OfflineGoldPopup::TriggerChanged);
}

void OfflineGoldPopup::OnBeginShow(const engine::Value& data, bool) {
  // A new claim rather than a reset one: callbacks of an earlier video still share the old.
  claim = std::make_shared<Claim>();
  if (const Data* offer = data.Get<Data>()) claim->data = *offer;
  clickable = true;
  RaiseChanged();
  ReportStatus("shown");
  Analytics::OnVideoButtonShown(Placement);
}

void OfflineGoldPopup::AddBonus(const Data& more) {
  // A video under way shares this claim, so its reward doubles the added gold too.
  claim->data.Add(more);
  RaiseChanged();
}

void OfflineGoldPopup::Close() {
  if (!clickable) return;
  clickable = false;
  Dismiss();
  Collect(Bonus(), false);
}

void OfflineGoldPopup::OnVideoCollect() {
  if (!clickable) return;
  // Pays the doubled gold at once, with no video and no attempt reported.
  if (TrueNoAds()) {
    clickable = false;
    Dismiss(false);
    return Collect(VideoBonus(), true);
  }
  Analytics::OnVideoAttempt(Placement);
  // Checked while the choices are still armed, so the player can pick another when there is no
  // video.
  if (!Mediation::IsRewardedAvailable()) return Mediation::ShowNoAdsAlert();

  clickable = false;
  Mediation::ShowRewardedVideo(Placement,
                               engine::Delegate<>(this, [this, claim = claim] { OnVideoRewarded(*claim); }),
                               engine::Delegate<>(this, [this, claim = claim] { OnVideoDismissed(*claim); }));
  ReportStatus("watch_ad");
}

void OfflineGoldPopup::OnVideoRewarded(Claim& rewarded) {
  rewarded.videoRewarded = true;
  // A reward from an earlier showing still pays, but must not close the present one.
  if (&rewarded == claim.get()) {
    clickable = false;
    Dismiss(false);
  }
  // The notice can come after the video has closed and the player has made another choice.
  const SecuredDouble rest = rewarded.data.bonus * VideoMultiplier - rewarded.paid;
  if (rewarded.videoAbandoned) {
    if (rest <= 0) {
      Logger::Log<OfflineGoldPopup>(
          "RV rewarded after all (the reward came after the video had closed): the doubled gold was paid "
          "already");
    } else if (rewarded.paid > 0) {
      Logger::Log<OfflineGoldPopup>(
          "RV rewarded after all (the reward came after the video had closed): paying {0} more gold", rest);
    } else {
      Logger::Log<OfflineGoldPopup>(
          "RV rewarded after all (the reward came after the video had closed): paying the doubled {0} gold",
          rest);
    }
  }
  // With a bonus of 100, rest is 200 for an unpaid claim, 200 - 100 = 100 for one closed plainly,
  // and 0 for one already doubled.
  if (rest <= 0) return;
  // Noted before Grant, so a repeated reward finds nothing left to pay.
  rewarded.paid += rest;
  // Credited as it is won, and the offer forgotten in the same moment: only the counter waits for Collect.
  GoldDoubledPopup::Grant(rest, TellCity(rewarded.data));
}

void OfflineGoldPopup::OnVideoDismissed(Claim& watched) {
  // A rewarded claim has been settled, so the choices aren't armed again.
  if (watched.videoRewarded) return;
  watched.videoAbandoned = true;
  clickable = true;
  Logger::Error<OfflineGoldPopup>("RV failed. Another chance ?");
}

void OfflineGoldPopup::CollectByGem() {
  if (!clickable) return;
  // Read before the spending, because the report at the end takes the balance from before it.
  const SecuredDouble balance = Pellum::Settings::Diamond();
  // Returns with the choices still armed, so the player can still close or watch.
  if (balance < DiamondCost) return GamePopupController::Instance()->ShowNotEnoughGemNotice();
  clickable = false;
  Pellum::Settings::SpendDiamond(DiamondCost);
  Dismiss();
  Collect(VideoBonus(), true);
  ReportStatus("spend_gem");
  Analytics::OnSpentHard(Analytics::HardPlacements::Offline, DiamondCost, balance);
}

void OfflineGoldPopup::Collect(SecuredDouble amount, bool isBonus) {
  // What OnVideoRewarded subtracts if a video of this claim pays later.
  claim->paid = amount;
  MainUI::Instance()->uiParticle->SpawnCollectGoldEffect(Owner().Position(), amount, true, isBonus,
                                                         TellCity(claim->data));
}

double OfflineGoldPopup::OfflineMaxDuration() const {
  return static_cast<double>(Cities::Current().Parameters().OfflineMaxDuration->Value());
}

// Capped at the limit: 10 hours away with a limit of 2 give 7200 seconds, while RealOfflineTime
// isn't cut down.
double OfflineGoldPopup::OfflineTime() const { return std::min(claim->data.time, OfflineMaxDuration()); }

std::string OfflineGoldPopup::OfflineTimeString() const { return TimeUtils::FormatTimeSpan(OfflineTime()); }

std::string OfflineGoldPopup::RealOfflineTimeString() const {
  return TimeUtils::FormatTimeSpan(RealOfflineTime());
}

std::string OfflineGoldPopup::Description() const {
  return engine::Format(T::_("Offline/While you were offline for {0} (MAX {1} hours) you earned"),
                        OfflineTimeString(), OfflineMaxDurationHours());
}

bool OfflineGoldPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }
