/*
 * Offers a video that starts or extends the money boost, and shows the timer while it runs.
 * Bindings call AnimateAdsAndTimerButton, which compares ShouldPromote and Activated with the
 * remembered activeAds and activeTimer and slides only what differs. A tap leads through the video
 * to Extend, which moves on to the next extension and lengthens the boost. Once the boost has
 * ended, OnPowerChanged starts the extensions from the first again.
 */
#include "ui/power_ups/VideoGoldPanel.h"

#include <algorithm>
#include <iterator>

#include "analytics/hub/Analytics.h"
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/cities/Parameters.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "monetisation/ads/Mediation.h"
#include "ui/widgets/VideoButtons.h"

using engine::Tween;
using RewardType = Mediation::RewardType;

namespace {

constexpr float OffScreenX = -310;
constexpr float BelowButtonY = -110;

}  // namespace

void VideoGoldPanel::Register(engine::Registry& types) {
  types.Class<VideoGoldPanel, PowerUpDataProvider>("VideoGoldPanel")
      .Field("adsButton", &VideoGoldPanel::adsButton)
      .Field("timer", &VideoGoldPanel::timer)
      .Property("PowerUpGold", &VideoGoldPanel::PowerUpGold)
      .Property("TrueNoAds", &VideoGoldPanel::TrueNoAds)
      .Property("BonusDuration", &VideoGoldPanel::BonusDuration)
      .Property("EffectiveDuration", &VideoGoldPanel::EffectiveDuration)
      .Property("EffectiveDurationMinutes", &VideoGoldPanel::EffectiveDurationMinutes)
      .Property("ShouldPromote", &VideoGoldPanel::ShouldPromote)
      .Method("OnWatchVideoButton", &VideoGoldPanel::OnWatchVideoButton)
      .Method("AnimateAdsAndTimerButton", &VideoGoldPanel::AnimateAdsAndTimerButton)
      .Method("OnAdsChanged", &VideoGoldPanel::OnAdsChanged)
      .Method("SetRewardedAvaiable", &VideoGoldPanel::SetRewardedAvaiable)
      .Method("OnParameterChanged", &VideoGoldPanel::OnParameterChanged)
      .Method("ForceUpdateRectTransforms", &VideoGoldPanel::ForceUpdateRectTransforms);
}

void VideoGoldPanel::OnWatchVideoButton() {
  if (!clickable || !AttemptVideo(RewardType::Gold)) return;

  // Blocks further taps while the video is on; ShowAdsBtn allows them again.
  clickable = false;
  // Fixed before the video, so the player gets the length that was offered even if the boost runs
  // out meanwhile.
  const SecuredDouble seconds = EffectiveDuration();
  // A reward longer than the base duration is reported as GoldExtra: with a base of 600, 600
  // seconds are Gold and 900 are GoldExtra.
  Mediation::ShowRewardedVideo(seconds <= PowerUp()->duration ? RewardType::Gold : RewardType::GoldExtra,
                               engine::Delegate<>(this, [this, seconds] { Extend(seconds); }),
                               engine::Delegate<>(this, &VideoGoldPanel::HideAdsBtn),
                               Analytics::ExtraParams(Analytics::AdPlacementMoneyBoost, "MoneyBoost",
                                                      EffectiveDurationMinutes().AsInt()));
}

void VideoGoldPanel::AnimateAdsAndTimerButton(bool) {
  // Asks whether the optionals hold a value, not whether they are true. They are empty until the
  // first call, which puts both parts off screen without a slide.
  if (!activeAds || !activeTimer) InitBtn();
  // The button goes first, because ShowTimerBtn reads activeAds to decide whether the timer
  // belongs below it.
  if (const bool promote = ShouldPromote(); promote != activeAds) promote ? ShowAdsBtn() : HideAdsBtn();
  if (const bool running = Activated(); running != activeTimer) running ? ShowTimerBtn() : HideTimerBtn();
}

void VideoGoldPanel::InitBtn() {
  InitAdsBtn();
  InitTimerBtn();
}

void VideoGoldPanel::OnAdsChanged(bool available) {
  adsAvailable = available;
  TriggerChanged();
}

void VideoGoldPanel::OnParameterChanged() {
  if (!TrueNoAds()) return;
  if (Activated()) PowerUp()->Deactivate();
  Owner().SetActive(false);
}

void VideoGoldPanel::ForceUpdateRectTransforms(bool) { timer->Rebuild(); }

bool VideoGoldPanel::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

SecuredDouble VideoGoldPanel::BonusDuration() const {
  return Cities::Current().Parameters().ExtendedRVBonusDuration->Value();
}

// An inactive boost gets its normal duration, a running one the entry at its extension index plus
// the bonus. With entries 300 and 600, index 0 gives 300 and index 1 gives 600. After the last
// extension the index is 2, and the clamp keeps bindings that still ask on 600.
SecuredDouble VideoGoldPanel::EffectiveDuration() const {
  if (!Activated() || ExtendDurations().empty()) return PowerUp()->FinalDuration();
  const int last = static_cast<int>(ExtendDurations().size()) - 1;
  return ExtendDurations()[std::clamp(PowerUpGold()->MoneyBoostExtendIndex(), 0, last)] + BonusDuration();
}

bool VideoGoldPanel::ShouldPromote() const {
  if (Pellum::Settings::LockUI() || !adsAvailable) return false;
  // With two entries a running boost can be extended at index 0 and 1; at 2 the button goes away
  // until the run is over.
  return !Activated() || PowerUpGold()->MoneyBoostExtendIndex() < std::ssize(ExtendDurations());
}

void VideoGoldPanel::OnStart() {
  if (TrueNoAds()) return Owner().SetActive(false);
  if (!PowerUpGold()) return;
  // Called once by hand, since a boost that ended earlier will not report that change again.
  OnPowerChanged();
  PowerUp()->Changed.Subscribe(this, &VideoGoldPanel::OnPowerChanged);
}

void VideoGoldPanel::OnPowerChanged() {
  if (!Activated()) PowerUpGold()->SetMoneyBoostExtendIndex(0);
}

void VideoGoldPanel::Extend(SecuredDouble seconds) {
  ::PowerUpGold& boost = *PowerUpGold();
  // Tested before ExtendDuration, so the video that starts a run does not use up an extension.
  if (boost.Activated()) boost.SetMoneyBoostExtendIndex(boost.MoneyBoostExtendIndex() + 1);
  // Also sets activeAds to false. Otherwise the next binding call would see no difference, and the
  // button would stay but ignore taps.
  HideAdsBtn();
  boost.ExtendDuration(seconds);
  SoundManager::Instance().PlayPowerupSound();
}

void VideoGoldPanel::ShowAdsBtn() {
  activeAds = clickable = true;
  Tween::Kill(*adsButton);
  Tween(*adsButton).SlideX(*adsButton, 0, 1);
  if (Activated()) SlideTimerY(BelowButtonY, 0.5f);
  Analytics::OnVideoButtonShown(RewardType::Gold);
}

void VideoGoldPanel::HideAdsBtn() {
  activeAds = clickable = false;
  Tween::Kill(*adsButton);
  Tween(*adsButton).SlideX(*adsButton, OffScreenX, 0.5f);
  // With the button gone the timer moves up into its row.
  SlideTimerY(0, 1);
}

void VideoGoldPanel::InitAdsBtn() {
  activeAds = false;
  Tween::Kill(*adsButton);
  adsButton->SetAnchoredPosition({OffScreenX, 0});
}

void VideoGoldPanel::ShowTimerBtn() {
  activeTimer = true;
  // The timer's two directions have their own ids, so a new horizontal slide does not stop a
  // vertical one.
  Tween::KillId(TIMER_X);
  Tween(*timer).SlideX(*timer, 0, 1).Id(TIMER_X);
  // The comparison is needed: a bare activeAds would also pass when it holds false.
  if (activeAds == true) SlideTimerY(BelowButtonY, 0.5f);
}

void VideoGoldPanel::HideTimerBtn() {
  activeTimer = false;
  Tween::KillId(TIMER_X);
  // Once it is out of view, InitTimerBtn also resets its height, so the next slide starts from the
  // top row.
  Tween(*timer).SlideX(*timer, OffScreenX, 0.5f).Id(TIMER_X).OnComplete([this] { InitTimerBtn(); });
}

void VideoGoldPanel::InitTimerBtn() {
  activeTimer = false;
  Tween::KillId(TIMER_X);
  Tween::KillId(TIMER_Y);
  timer->SetAnchoredPosition({OffScreenX, 0});
}

void VideoGoldPanel::SlideTimerY(float to, float seconds) {
  Tween::KillId(TIMER_Y);
  Tween(*timer).SlideY(*timer, to, seconds).Id(TIMER_Y);
}
