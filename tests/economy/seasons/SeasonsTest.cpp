/*
 * Checks when the seasonal events open and close and how their presents and bonuses are earned.
 * The event manager is a single shared object, so a relaunch is played by saving and calling
 * StartAt again, which wakes, loads and begins the same events. An event needs both its dates and
 * a third lit building. The last fixture works against a time server, where presents depend on the
 * server's time and not on the device's clock.
 */
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/time/TimeController.h"
#include "core/time/TimeUtils.h"
#include "economy/EconomyTest.h"
#include "economy/seasons/EventViews.h"
#include "platform/Clock.h"
#include "support/TimeServerTest.h"

namespace {

using namespace Pellum::Events;
using enum AbstractEvent::State;

class Seasons : public EconomyTest {
protected:
  void SetClock(DateTime time) { platform.Time().SetUtcSeconds(TimeUtils::DateTimeToSeconds(time)); }

  // The clock is set before the events wake, so that they judge their dates by the new time. Begin
  // comes last, after the saved state has been loaded.
  void StartAt(DateTime time) {
    SetClock(time);
    seasons.Wakeup(city.Parameters());
    seasons.Load();
    seasons.Begin();
  }

  void StartDuring(const AbstractEvent& season) {
    // Without the third building the event would not be eligible, so it is lit before the start.
    Light(third);
    StartAt(season.StartTime().AddHours(12));
  }

  static void WatchVideos(int count) {
    while (count-- > 0) EventDispatcher::Instance().Dispatch(Pellum::EventType::ReceivedRewardAd);
  }

  // Boot has to run before the other members, since the building is taken from the city it
  // returns.
  CityData& city = Boot();
  BuildingData& third = *city.Buildings()[2];
  EventManager& seasons = EventManager::Instance();
  ChristmasEvent& christmas = *seasons.Christmas();
  HalloweenEvent& halloween = *seasons.Halloween();
};

TEST_F(Seasons, OneOpensOnItsDateAndClosesForGood) {
  Light(third);
  // Two seconds before midnight, so the run of 3.5 seconds crosses into the opening day.
  StartAt(DateTime::Of(2026, 12, 14, 23, 59, 58));
  EXPECT_EQ(christmas.CurrentState(), Waiting);
  Run(3.5);
  EXPECT_EQ(christmas.CurrentState(), Activated);

  // A clock set back before the opening is logged as fake and does not close the event.
  SetClock(DateTime::Of(2026, 12, 1));
  seasons.OnApplicationResume();
  EXPECT_EQ(christmas.CurrentState(), Activated);
  EXPECT_EQ(Logged("Fake time detected"), 1);

  SetClock(DateTime::Of(2027, 1, 7));
  Run(1.5);
  seasons.Save();
  // The date is inside the season again, but the saved Expired state wins.
  StartAt(DateTime::Of(2026, 12, 24));
  EXPECT_EQ(christmas.CurrentState(), Expired);
}

TEST_F(Seasons, OneWaitsForTheThirdBuildingAndIsMissedByALateComer) {
  StartAt(DateTime::Of(2027, 10, 20));
  EXPECT_EQ(christmas.CurrentState(), NonEligible);
  // Unlocking the building is not enough; the event opens only once it is lit.
  third.Unlock();
  Run(1.5);
  EXPECT_FALSE(Pellum::Settings::IsHalloween());
  Light(third);
  Run(1);
  EXPECT_TRUE(Pellum::Settings::IsHalloween());
  EXPECT_TRUE(engine::Assets::Load<BuildingData>("City1/Special5").Unlockable());
}

TEST_F(Seasons, OneThatEndedWhileWaitingNeverOpens) {
  StartAt(christmas.EndTime().AddSeconds(-1));
  // The season ends during this run, before the building is lit. The log is searched so that even
  // a brief opening would be found.
  Run(1.5);
  Light(third);
  Run(1);
  EXPECT_EQ(Logged("=> Activated"), 0);
}

TEST_F(Seasons, AViewAnnouncesTheOpeningOnceAndTheEnd) {
  StartAt(DateTime::Of(2027, 10, 20));
  engine::SceneObject& object = Spawn(R"(
EventView: {eventSelector: Halloween, onActivated: Open.SetActive(true), onExpired: Open.SetActive(false)}
children: [{name: Open, active: false}]
)");
  auto& view = *object.Get<EventView>();
  engine::SceneObject& open = *object.Find("Open");
  Light(third);
  Run(1.5);
  EXPECT_TRUE(open.ActiveSelf());
  EXPECT_TRUE(view.ShouldNotify());

  open.SetActive(false);
  // The opening has been announced by now, so this must not switch the object on again.
  view.DoNotify();
  EXPECT_FALSE(open.ActiveSelf());
  EXPECT_FALSE(view.ShouldNotify());

  open.SetActive(true);
  SetClock(halloween.EndTime());
  Run(1.5);
  EXPECT_FALSE(open.ActiveSelf());
}

TEST_F(Seasons, TheFirstPresentIsFreeAndTheNextTakesFiveVideos) {
  StartDuring(christmas);
  const auto& view = *Spawn("ChristmasEventView: {eventSelector: Christmas}").Get<ChristmasEventView>();
  EXPECT_TRUE(view.HasPendingPresent());
  christmas.ConsumePresent();

  const Counter changes(christmas.PresentChanged);
  WatchVideos(4);
  christmas.ConsumePresent();
  EXPECT_EQ(Logged("[Pellum.Events.ChristmasEvent] No Pending Present"), 1);
  EXPECT_EQ(changes.count, 0);
  // These make six videos, but the count stops at five, and the sixth is not carried over to the
  // next present.
  WatchVideos(2);
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(view.VideoCountString(), "5/5");

  seasons.Save();
  StartAt(DateTime::Now());
  // The pending present was saved, so it can be taken after the relaunch, and the count begins
  // again at 0.
  christmas.ConsumePresent();
  EXPECT_EQ(christmas.RewardCount(), 2);
  EXPECT_EQ(view.VideoCountString(), "0/5");
}

TEST_F(Seasons, WithoutAdsAPresentTakenBeforeTheTimeIsKnownStartsAWholeWait) {
  StartDuring(christmas);
  city.Parameters().TrueNoAds->SetValue(1);
  christmas.ConsumePresent();
  // Without ads, videos earn nothing: five of them would otherwise leave a present pending at the
  // end.
  WatchVideos(5);
  Pellum::TimeController::Instance().Synchronize();
  Run(4);
  EXPECT_NEAR(christmas.TimeToNextReward(), christmas.RewardInterval() - 4, 1);

  // No server has answered, and the device's clock earns no present.
  platform.Time().Advance(christmas.RewardInterval());
  Run(2);
  EXPECT_FALSE(christmas.HasPendingPresent());
}

TEST_F(Seasons, TheFirstScaryBulbOfEachDayGivesMore) {
  StartDuring(halloween);
  EXPECT_EQ(halloween.ConsumeBonus(), 7);
  seasons.Save();
  StartAt(DateTime::Now());
  // The relaunch must not renew the daily bonus, so each of these taps stays within the ordinary
  // range.
  for (int tap = 0; tap < 150; ++tap) ASSERT_LE(halloween.ConsumeBonus(), halloween.candyBonus.max);
  // The start was 12 hours into the season, so this lands one second past its first full day.
  platform.Time().Advance(12 * 3600 + 1);
  EXPECT_EQ(halloween.ConsumeBonus(), 7);
}

using SeasonsOnline = TimeServerTest;

TEST_F(SeasonsOnline, WithoutAdsAPresentComesByTheServersClock) {
  time.Synchronize();
  Answer(SoundAnswer());
  const Parameters graph;
  ChristmasEvent& christmas = *EventManager::Instance().Christmas();
  // No city is booted in this fixture, so the event gets its parameters and its state by hand.
  graph.Inject(christmas);
  christmas.Wakeup();
  christmas.ChangeState(Activated);
  graph.TrueNoAds->SetValue(1);
  christmas.ConsumePresent();

  const Counter changes(christmas.PresentChanged);
  platform.Time().Advance(christmas.RewardInterval() - 10);
  // Only the device's clock jumps an hour ahead here, and that must not bring the present closer.
  platform.Time().ShiftWall(3600);
  Run(5);
  EXPECT_FALSE(christmas.HasPendingPresent());
  // The first run ended 5 seconds short of the interval, and this one passes it by 5.
  Run(10);
  EXPECT_TRUE(christmas.HasPendingPresent());
  EXPECT_EQ(changes.count, 1);
}

}  // namespace
