#include "core/notifications/NotificationHelper.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/EconomyTest.h"
#include "economy/wheel/SpinItemManager.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "standins/plugin/Plugin.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalNotifications : public SmallCityTest {
protected:
  void SetClock(int hour, int minute = 0) {
    platform.Time().SetUtcSeconds(TimeUtils::DateTimeToSeconds(DateTime::Of(2026, 7, 1, hour, minute)));
  }

  /// Stays minimised for nine days, and tells when a notification with that text appeared.
  std::vector<std::string> Await(const std::string& text) {
    std::vector<std::string> times;
    // Nine days are two more than the week of reminders, so an eighth one would be seen. A time is
    // noted at the first half-hour step after it falls due.
    for (int halfHours = 0; halfHours < 9 * 48; ++halfHours) {
      platform.Time().Advance(1800);
      standins::Plugin::Instance().ShowDueReminders();
      // The exchange empties the list at every step; otherwise one notification would be counted
      // again at each later step.
      for (const std::string& shown : std::exchange(platform.Surroundings().notifications, {})) {
        if (testing::Matches(testing::ContainsRegex(text))(shown))
          times.push_back(DateTime::Now().ToString("dd HH:mm"));
      }
    }
    return times;
  }

  std::vector<std::string> PauseAndAwait(const std::string& text) {
    NotificationHelper::ScheduleNotifications();
    return Await(text);
  }
};

TEST_F(LocalNotifications, AWeekOfRemindersAlternatesAndBeginsAtLeastAnHourAway) {
  const std::string reminder = "light|bulbs";
  SetClock(10);
  EXPECT_THAT(PauseAndAwait(reminder), ElementsAre("01 15:30", "02 19:00", "03 15:30", "04 19:00", "05 15:30",
                                                   "06 19:00", "07 15:30"));
  SetClock(16);
  EXPECT_THAT(PauseAndAwait(reminder), ElementsAre("01 19:00", "02 15:30", "03 19:00", "04 15:30", "05 19:00",
                                                   "06 15:30", "07 19:00"));
  // At 18:30 the evening reminder of 19:00 is only half an hour away, so the series begins with
  // 15:30 on the next day.
  SetClock(18, 30);
  EXPECT_EQ(PauseAndAwait(reminder).at(0), "02 15:30");
}

TEST_F(LocalNotifications, TheNextSpinIsAnnouncedOnlyByDayAndAfterARealWait) {
  ISpinCounter& counter = *SpinItemManager::Instance().SpinCounter();
  SetClock(10);
  counter.SetCurrentSpins(0);
  EXPECT_THAT(PauseAndAwait("spin"), ElementsAre("01 14:00"));
  // The spins are not set again, so the one due at 14:00 is three minutes away, too short a wait
  // to announce.
  SetClock(13, 57);
  EXPECT_THAT(PauseAndAwait("spin"), IsEmpty());
  // Four hours on, as from 10:00 to 14:00 above, is 21:00, which no longer counts as day.
  SetClock(17);
  counter.SetCurrentSpins(0);
  EXPECT_THAT(PauseAndAwait("spin"), IsEmpty());
}

TEST_F(LocalNotifications, FullCoffersAreAnnouncedUnlessThePlayerIsBackOrSaidNo) {
  SetClock(10);
  EXPECT_THAT(PauseAndAwait("income"), ElementsAre("01 12:00"));

  NotificationHelper::ScheduleNotifications();
  NotificationHelper::ClearNotifications();
  EXPECT_THAT(Await("."), IsEmpty());

  // Reminders are scheduled before the setting is switched off, so the empty result covers those
  // already pending too.
  NotificationHelper::ScheduleNotifications();
  Pellum::Settings::SetNotificationEnabled(false);
  EXPECT_THAT(PauseAndAwait("."), IsEmpty());
}

}  // namespace
