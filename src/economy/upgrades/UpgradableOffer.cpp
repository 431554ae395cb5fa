// The half of Upgradable that offers a free level for a video.

#include "core/config/Constants.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/CityData.h"
#include "economy/power_ups/PowerUp.h"
#include "economy/upgrades/Upgradable.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/scene/Time.h"

namespace {

// The counter carries its day: on day 20000, 2000003 means 3, and on day 20001 the same number
// counts as 0. No midnight reset is needed.
int CountToday(std::int64_t counter) {
  return counter / 100 == TimeUtils::CurrentDays() ? static_cast<int>(counter % 100) : 0;
}

// On day 20001, 2000003 becomes 2000101. The count has to stay below 100, or it would run into the
// day number.
void CountOneMore(std::int64_t& counter) {
  counter = TimeUtils::CurrentDays() * 100 + CountToday(counter) + 1;
}

}  // namespace

bool Upgradable::VideoUpgradeEnabled() const { return Pellum::Settings::China() && videoUpgradeEnabled; }

// The manager is tested first because the next condition goes through it. During an offer its end
// lies ahead, so the time since it is negative.
bool Upgradable::VideoOfferAvailable() const {
  return manager &&
         manager->CityData().LitBuildingCountNoSpecial() >= Constants::VideoOfferAvailableFromBuilding &&
         TodayVideosOffered() < Constants::VideoOfferPerDay &&
         TodayVideosRewarded() < Constants::VideoRewardedPerDay &&
         TimeSinceLastOffer() >= Constants::VideoOfferPeriod &&
         !(exclusivePowerUp && exclusivePowerUp->Activated());
}

int Upgradable::TodayVideosOffered() const { return CountToday(todayVideosOffered); }

int Upgradable::TodayVideosRewarded() const { return CountToday(todayVideosRewarded); }

double Upgradable::TimeSinceLastOffer() const {
  return TimeUtils::CurrentSeconds() - currentVideoOfferEndTime;
}

void Upgradable::CheckOffer() {
  if (ShouldOfferVideo()) StartOffer();
}

// Unlike CheckOffer, this does not ask VideoUpgradeEnabled, and it logs an error when no offer can
// start.
void Upgradable::OfferVideo() {
  if (offeringVideo) {
    Logger::Error(GetType().name, "{0}: A video is on Offer", name);
  } else if (!VideoOfferAvailable()) {
    Logger::Error(GetType().name, "{0}: Cannot offer a video right now ({1}, {2}, {3})", name,
                  TodayVideosOffered(), TodayVideosRewarded(), TimeSinceLastOffer());
  } else {
    StartOffer();
  }
}

void Upgradable::StartOffer() {
  CountOneMore(todayVideosOffered);
  Logger::Log(GetType().name, "{0}: Offering {1}({2}) - {3}({4})", name, TodayVideosOffered(),
              todayVideosOffered, TodayVideosRewarded(), todayVideosRewarded);
  // The planned end, fixed at the start: stopping the offer early does not bring the next one
  // forward.
  currentVideoOfferEndTime = TimeUtils::CurrentSeconds() + Constants::VideoOfferCooldown;
  offerRoutine = Executor::Instance().StartRoutine(RunOffer());
}

engine::Routine Upgradable::RunOffer() {
  constexpr auto Duration = static_cast<float>(Constants::VideoOfferCooldown);
  SetOfferingVideo(true);
  // The share is set before the frame's time is taken off: with a Duration of 10 and frames of 4,
  // listeners get 1, 0.6 and 0.2.
  for (float countdown = Duration; countdown > 0;) {
    offeringVideoCountDown = countdown / Duration;
    countdown -= engine::Time::Delta();
    OnVideoOfferChanged.Raise(*this, "offer_progress");
    co_await engine::NextFrame();
  }
  SetOfferingVideo(false);
}

void Upgradable::StopOffer() {
  if (!offerRoutine) return;
  offerRoutine.Stop();
  // A stopped routine does not reach its own last line, so the flag is cleared here.
  SetOfferingVideo(false);
}

void Upgradable::SetOfferingVideo(bool offering) {
  // Set before the event, because UpgradableVideoCoordinator reads the flag when told of a change.
  offeringVideo = offering;
  OnVideoOfferChanged.Raise(*this, "offer_state");
}

void Upgradable::OnVideoRewarded() {
  CountOneMore(todayVideosRewarded);
  Logger::Log(GetType().name, "{0}: Rewarded {1}({2})", name, TodayVideosRewarded(), todayVideosRewarded);
  StopOffer();
  // The returned price is dropped, which makes the level free. The offer is over by now, so
  // listeners no longer see it running.
  Upgrade();
}

// Clears the counts and the waiting time, but leaves a running offer on.
void Upgradable::ResetVideoOffer() {
  currentVideoOfferEndTime = 0;
  todayVideosOffered = 0;
  todayVideosRewarded = 0;
}

void Upgradable::LogInfo() const {
  Logger::Log(GetType().name, "{0}: Offer {1}({2}) - Rewarded {3}({4}), Last Offer {5}", name,
              TodayVideosOffered(), todayVideosOffered, TodayVideosRewarded(), todayVideosRewarded,
              TimeSinceLastOffer());
}
