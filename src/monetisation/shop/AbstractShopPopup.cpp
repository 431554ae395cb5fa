/*
 * Runs the parts shared by diamond shops: balance, free videos and boost rows. Each showing binds
 * the rows, starts the daily reset and draws the video button. WatchVideo() checks the allowance
 * and the ad, then leaves the video to the subclass's ShowVideo(); UseFreeVideo() and
 * GrantVideoBonus() do the accounting. The count of videos left and the next reset time are kept
 * in Settings, so they do not depend on one shop object.
 */
#include "monetisation/shop/AbstractShopPopup.h"

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/cities/GameConfig.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/shop/BoostButtons.h"
#include "ui/rewards/TopUIEffect.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/RippleButton.h"

using Pellum::Settings;

namespace {

constexpr float ResetCheckInterval = 0.5f;

void ResetAtNextMidnight() {
  // Midnight is the start of the following day: on day 20000 it is 20001 * TicksPerDay, converted
  // to seconds to compare with CurrentSeconds().
  const std::int64_t midnight = (TimeUtils::CurrentDays() + 1) * TimeSpan::TicksPerDay;
  Settings::SetNextTimeResetShopVideo(TimeUtils::TicksToSeconds(midnight));
}

}  // namespace

void AbstractShopPopup::Register(engine::Registry& types) {
  using Self = AbstractShopPopup;
  types.Class<Self, Popup>("AbstractShopPopup")
      .Field("totalDiamond", &Self::totalDiamond)
      .Field("videoBonus", &Self::videoBonus)
      .Field("videoProgress", &Self::videoProgress)
      .Field("videoButton", &Self::videoButton)
      .Field("travelBoosts", &Self::travelBoosts)
      .Field("royalBoosts", &Self::royalBoosts)
      .Field("disableVideoProgress", &Self::disableVideoProgress)
      .Field("defaultVideoCount", &Self::defaultVideoCount)
      .Method("WatchVideo", &Self::WatchVideo)
      .Method("Back", &Self::Back);
}

void AbstractShopPopup::WatchVideo() {
  if (Settings::ShopVideoCount() <= 0) return;
  // Recorded before the availability check, so attempts that end in the alert are counted too.
  Analytics::OnVideoAttempt(Mediation::RewardType::ShopDiamond);
  if (!Mediation::IsRewardedAvailable()) return Mediation::ShowNoAdsAlert();
  ShowVideo();
}

void AbstractShopPopup::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::DiamondChanged, this,
                                          &AbstractShopPopup::ShowBalance);
  // Catches up with changes made while the listener was not registered.
  ShowBalance();
}

void AbstractShopPopup::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void AbstractShopPopup::OnStart() {
  videoBonus->SetText(std::to_string(GameConfig::Instance().GemShopBonusByVideo));
  ResetAtNextMidnight();
}

void AbstractShopPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  BindRows(BoosterManager::Instance().RoyalGroup().boosters);
  // Started before the button is drawn, so that a refill already made by then appears in its
  // count.
  StartDailyReset();
  UpdateVideoButton();
}

// The allowance is lowered even when the shop is gone; only the redraw needs it.
void AbstractShopPopup::UseFreeVideo(AbstractShopPopup* shop) {
  Settings::SetShopVideoCount(Settings::ShopVideoCount() - 1);
  if (shop) shop->UpdateVideoButton();
}

// The diamonds are added first and unconditionally. The effect needs a live shop as well, since it
// starts from the video button's position.
void AbstractShopPopup::GrantVideoBonus(AbstractShopPopup* shop) {
  Settings::AddDiamond(GameConfig::Instance().GemShopBonusByVideo);
  auto* effects = TopUIEffect::Instance();
  if (shop && effects) effects->SpawnIAPDiamondEffect(shop->videoButton->Owner().Position());
}

void AbstractShopPopup::BindRows(const std::vector<AbstractBooster*>& royalBoosters) {
  const auto& travels = GameConfig::Instance().travelBoosts;
  for (std::size_t i = 0; i < travelBoosts.size(); ++i) {
    // With three rows and two boosts, rows 0 and 1 are set up and row 2 is hidden. Boosts beyond
    // the last row are not shown.
    travelBoosts[i]->Owner().SetActive(i < travels.size());
    if (i < travels.size()) travelBoosts[i]->Setup(travels[i]);
  }
  for (std::size_t i = 0; i < royalBoosts.size(); ++i) {
    // A booster of another type leaves its row hidden; later ones do not move up to fill the gap.
    auto* booster = i < royalBoosters.size() ? dynamic_cast<RoyalBoosterFinal*>(royalBoosters[i]) : nullptr;
    royalBoosts[i]->Owner().SetActive(booster != nullptr);
    if (booster) royalBoosts[i]->Setup(*booster);
  }
}

void AbstractShopPopup::ShowBalance() { totalDiamond->SetText(Settings::Diamond().ToString()); }

// With 3 of 5 left it reads "3/5" and the button works. At 0 it reads "0/5" in the disabled colour
// and the button is blocked.
void AbstractShopPopup::UpdateVideoButton() {
  const int left = Settings::ShopVideoCount().Value();
  videoProgress->SetText(engine::Format("{0}/{1}", left, defaultVideoCount));
  videoProgress->SetColor(left > 0 ? engine::Color() : disableVideoProgress);
  videoButton->interactable = left > 0;
  if (auto* face = videoButton->Owner().Get<ButtonFace>()) face->SetAffordable(left > 0);
}

void AbstractShopPopup::StartDailyReset() {
  // Both showing and resuming come here, so the old routine is stopped to keep a single loop
  // running.
  dailyReset.Stop();
  dailyReset = StartRoutine(ResetDaily());
}

// The count is set, not added to, so several days away still give one day's videos. Moving the
// reset time on in the same step keeps the next pass, half a second later, from refilling again.
engine::Routine AbstractShopPopup::ResetDaily() {
  while (true) {
    if (TimeUtils::CurrentSeconds() > Settings::NextTimeResetShopVideo()) {
      Settings::SetShopVideoCount(defaultVideoCount);
      ResetAtNextMidnight();
    }
    co_await engine::Seconds(ResetCheckInterval);
  }
}
