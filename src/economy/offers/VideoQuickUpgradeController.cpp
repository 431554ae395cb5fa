/*
 * Runs a round of waiting, searching and offering. FindLater draws a delay and then calls Find,
 * which looks for an upgrade worth a few minutes of income. A miss goes back to FindLater, while a
 * hit goes to Show, and the next wait begins when the bubble reports that it has finished. The
 * unlock variant replaces the choice of offer and the finishing step, and keeps a daily mark in
 * the settings.
 */
#include "economy/offers/VideoQuickUpgradeController.h"

#include "analytics/hub/Analytics.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/Cities.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/offers/VideoQuickUpgrade.h"

namespace {

/// Without ads an offer costs nothing, so they come less often.
constexpr float NoAdsSlowdown = 1.3f;

constexpr const char* UnlockCountKey = "__quick_builing_unlock__";
constexpr int LeastLitForUnlock = 4;
// Inclusive: 3 days since install still passes, 4 does not.
constexpr int LastDayForUnlock = 3;

}  // namespace

void VideoQuickUpgradeController::Register(engine::Registry& types) {
  using Self = VideoQuickUpgradeController;
  types.Class<Self, engine::Component>("VideoQuickUpgradeController")
      .Field("periodMin", &Self::periodMin)
      .Field("periodMax", &Self::periodMax)
      .Field("frequencyMin", &Self::frequencyMin)
      .Field("frequencyMax", &Self::frequencyMax)
      .Field("prefab", &Self::prefab)
      .Method("Find", &Self::Find);
  types.Class<VideoQuickUnlockController, Self>("VideoQuickUnlockController");
}

// With the default limits the wait is 30 to 200 seconds, or 39 to 260 when TrueNoAds holds.
float VideoQuickUpgradeController::Frequency() const {
  return engine::random::Range(frequencyMin, frequencyMax) *
         (Cities::Current().TrueNoAds() ? NoAdsSlowdown : 1);
}

void VideoQuickUpgradeController::FindLater() {
  // The debug tools may search out of turn, which must not leave two rounds of searches going.
  search.Stop();
  search = Extensions::Delay(*this, Frequency(), [this] { Find(); });
}

void VideoQuickUpgradeController::Find() {
  const SecuredDouble moneyMin = Cities::Current().IncomeForPeriod(periodMin);
  const SecuredDouble moneyMax = Cities::Current().IncomeForPeriod(periodMax);
  const Offer offer = FindQuickable(moneyMin, moneyMax);
  Logger::Log<VideoQuickUpgradeController>("Finding booster {0:0.#}, {1:0.#}", moneyMin, moneyMax);
  // A missing offer and a missing video are treated alike. The income range is worked out again at
  // the next search, so it follows the city's growth.
  if (!offer || !Mediation::IsRewardedAvailable()) return FindLater();
  Logger::Log<VideoQuickUpgradeController>("Found: {0}", offer);
  Show(offer);
}

auto VideoQuickUpgradeController::FindQuickable(SecuredDouble moneyMin, SecuredDouble moneyMax) const
    -> Offer {
  Offer booster = BoosterManager::Instance().BoosterGroup().FindQuickUpgrade(moneyMin, moneyMax);
  Offer levelUp = Cities::Current().FindQuickUpgrade(moneyMin, moneyMax);
  const SecuredDouble toBeat = levelUp ? levelUp->Cost() : SecuredDouble();
  // The level-up wins a tie: with both at 400 it is chosen, and a booster must cost more to
  // replace it. Without a booster the result is the level-up, which may itself be null.
  return booster && booster->Cost() > toBeat ? booster : levelUp;
}

void VideoQuickUpgradeController::Show(const Offer& offer) {
  Logger::Log<VideoQuickUpgradeController>("Showing {0}", offer);
  // Find can also be called while a wait is pending; stopping that wait keeps a second search from
  // replacing the offer on display.
  search.Stop();
  if (!bubble) bubble = &engine::Instantiate(*prefab);
  bubble->Show(offer, [self = engine::Handle(this)](bool shown) {
    if (self) self->OnQuickUpgradeFinished(shown);
  });
}

void VideoQuickUpgradeController::OnQuickUpgradeFinished(bool /*shown*/) { FindLater(); }

auto VideoQuickUnlockController::FindQuickable(SecuredDouble moneyMin, SecuredDouble moneyMax) const
    -> Offer {
  const CityData& city = Cities::Current();
  // The mark is the day times 100 plus 1, so dividing by 100 gives the day back: day 20000 is
  // stored as 2000001 and read as 20000.
  const bool hadToday = Pellum::Settings::PrefsGetLong(UnlockCountKey, 0) / 100 == TimeUtils::CurrentDays();
  if (hadToday || city.LitBuildingCountNoSpecial() < LeastLitForUnlock ||
      Analytics::DaysSinceInstall() > LastDayForUnlock)
    return nullptr;
  return city.FindQuickUnlock(moneyMin, moneyMax);
}

// An offer that was not shown leaves no mark, so the same day may try again. The base call
// schedules the next search.
void VideoQuickUnlockController::OnQuickUpgradeFinished(bool shown) {
  if (shown) Pellum::Settings::PrefsSetLong(UnlockCountKey, TimeUtils::CurrentDays() * 100 + 1);
  VideoQuickUpgradeController::OnQuickUpgradeFinished(shown);
}
