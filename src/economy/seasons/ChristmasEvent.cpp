/*
 * Runs a season whose presents are earned by counting rewarded videos or, while TrueNoAds is on,
 * by waiting out an interval. Wakeup blanks the state and subscribes, BindPersistentData restores
 * the counters, and Begin works out from them whether a present is pending. After that the ad
 * listener or the one-second routine sets hasEarnedPresent, and ConsumePresent clears it and
 * restarts the count or the wait. That flag is not in the record, so each process has to derive it
 * again.
 */
#include "economy/seasons/ChristmasEvent.h"

#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "core/scheduling/Executor.h"
#include "core/time/TimeController.h"
#include "economy/formulas/BaseParameters.h"
#include "economy/formulas/Names.h"
#include "engine/reflection/Registry.h"

namespace Pellum::Events {
namespace {

/// Until the first answer from the server, its clock only counts the uptime; the device's UTC stands in.
double ServerSeconds() {
  const TimeController& time = TimeController::Instance();
  if (time.TimeStamp().SyncedServerSeconds > 0) return time.CurrentServerSeconds();
  return (DateTime::UtcNow() - DateTime()).TotalSeconds();
}

}  // namespace

void ChristmasEvent::Register(engine::Registry& types) {
  using Self = ChristmasEvent;
  types.Class<ChristmasData, Data>("Pellum.Events.ChristmasEvent.ChristmasData")
      .Field("videoCount", &ChristmasData::videoCount)
      .Field("lastReward", &ChristmasData::lastReward)
      .Field("receivedFree", &ChristmasData::receivedFree)
      .Field("rewardCount", &ChristmasData::rewardCount);
  types.Class<Self, AbstractEvent>("Pellum.Events.ChristmasEvent")
      .Field("videoReward", &Self::videoReward)
      .Field("rewardInterval", &Self::rewardInterval)
      .Field("rewardIntervalDebug", &Self::rewardIntervalDebug)
      .Field("_TrueNoAds", &Self::trueNoAds)
      .With(InjectParameterAttribute{Names::TrueNoAds})
      .Property("TrueNoAds", &Self::TrueNoAds)
      .Property("HasPendingPresent", &Self::HasPendingPresent)
      .Property("VideoCount", &Self::VideoCount)
      .Property("RewardCount", &Self::RewardCount)
      .Property("ReceivedFirstFree", &Self::ReceivedFirstFree)
      .Property("TimeToNextReward", &Self::TimeToNextReward);
}

std::shared_ptr<AbstractPersistentData> ChristmasEvent::GetPersistentData() {
  auto record = NewRecord<ChristmasData>();
  record->videoCount = videoCount;
  record->lastReward = lastReward;
  record->receivedFree = receivedFirstFree;
  record->rewardCount = rewardCount;
  return record;
}

void ChristmasEvent::BindPersistentData(const AbstractPersistentData& record) {
  AbstractEvent::BindPersistentData(record);
  // If Expect yields null, the values set by Wakeup stay.
  if (const auto* data = Expect<ChristmasData>(record)) {
    videoCount = data->videoCount;
    lastReward = data->lastReward;
    receivedFirstFree = data->receivedFree;
    rewardCount = data->rewardCount;
  }
}

void ChristmasEvent::Wakeup() {
  AbstractEvent::Wakeup();
  hasEarnedPresent = receivedFirstFree = false;
  videoCount = 0;
  // StartTimer does nothing while a routine is held, so one from an earlier run must go first.
  stepping.Stop();
  // trueNoAds has to be injected before this line, as EventManager::Wakeup does. The subscription
  // lets the timer start when ads are removed in the middle of a session.
  trueNoAds->Changed.Subscribe(this, &ChristmasEvent::StartTimer);
  EventDispatcher::Instance().AddListener(EventType::ReceivedRewardAd, this,
                                          &ChristmasEvent::OnReceivedRewardAd);
}

void ChristmasEvent::Begin() {
  AbstractEvent::Begin();
  if (!Activated()) return;
  // With videoReward at 5, a restored count of 5 makes a present pending at once. With TrueNoAds
  // the flag starts false, and the routine sets it on its first synced tick if the wait is over.
  hasEarnedPresent = !TrueNoAds() && videoCount >= videoReward;
  StartTimer();
}

void ChristmasEvent::OnReceivedRewardAd() {
  if (!Activated() || TrueNoAds()) return;
  // The count runs on past the goal but earns a single present: after 7 videos of 5,
  // ConsumePresent still goes back to 0.
  hasEarnedPresent = ++videoCount >= videoReward;
  if (HasPendingPresent()) PresentChanged.Raise(*this, true);
}

void ChristmasEvent::ConsumePresent() {
  if (!HasPendingPresent()) return Logger::Error<ChristmasEvent>("No Pending Present");
  receivedFirstFree = true;
  ++rewardCount;
  hasEarnedPresent = false;
  if (TrueNoAds()) {
    lastReward = ServerSeconds();
  } else {
    videoCount = 0;
  }
  PresentChanged.Raise(*this, HasPendingPresent());
}

// Negative once the wait is over: with lastReward 1000 and an interval of 600, the time 1700 gives
// -100.
double ChristmasEvent::TimeToNextReward() const { return lastReward + RewardInterval() - ServerSeconds(); }

void ChristmasEvent::StartTimer() {
  // Begin, every state change and the TrueNoAds parameter all lead here, so repeated calls must
  // not start a second routine.
  if (!Activated() || stepping || !TrueNoAds()) return;
  // No wait has begun yet, so it begins now. Counting from 0 would put the end of the interval far
  // in the past and earn a present at once.
  if (lastReward < 1) lastReward = ServerSeconds();
  stepping = Executor::Instance().StartRoutine(RunTimer());
}

engine::Routine ChristmasEvent::RunTimer() {
  while (Activated()) {
    co_await engine::Seconds(1);
    // The device's clock could be wound forward for presents.
    if (!TimeController::Instance().Synced()) continue;
    PresentTimerChanged.Raise(*this);
    // The state before the update is kept so that PresentChanged goes out once, when a present
    // appears, and not on every tick while it waits.
    const bool hadPresent = HasPendingPresent();
    hasEarnedPresent = TimeToNextReward() < 0;
    if (!hadPresent && HasPendingPresent()) PresentChanged.Raise(*this, true);
  }
}

}  // namespace Pellum::Events
