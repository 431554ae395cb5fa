#include "core/notifications/NotificationHelper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/config/Keys.h"
#include "core/localisation/T.h"
#include "core/notifications/Notifications.h"
#include "core/profile/Settings.h"
#include "core/time/DateTime.h"
#include "economy/cities/Cities.h"
#include "economy/wheel/SpinItemManager.h"
#include "engine/math/Random.h"

namespace {

// The reminders take the ids from 1 up.
constexpr int Reminders = 7;
constexpr int SpinId = 8;
constexpr int IncomeId = 9;

constexpr Keys::Key NotificationMsg1 = Keys::Notification_The_city_is_awaiting_you_to_light_up;
constexpr Keys::Key NotificationMsg2 = Keys::Notification_Comeback_to_light_up_the_city;
constexpr Keys::Key NotificationMsg3 = Keys::Notification_Tiny_lightbulbs_are_missing_you;
constexpr Keys::Key SpinMsg = Keys::Notification_New_spin_is_available;
constexpr Keys::Key CollectIncomeMsg = Keys::Notification_Collect_your_icome;

void Schedule(int id, double seconds, const std::string& message) {
  Notifications::Schedule(id, static_cast<std::int64_t>(seconds), message, Notifications::Repeat::None);
}

/// The first time that the clock shows that hour, at least an hour from now.
DateTime Next(double hour, DateTime now) {
  DateTime time = now.Date().AddHours(hour);
  while (time < now.AddHours(1)) time = time.AddDays(1);
  return time;
}

/// One a day, in the afternoon and in the evening by turns.
void ScheduleReminders() {
  const std::array messages{T::_(NotificationMsg1), T::_(NotificationMsg2), T::_(NotificationMsg3)};
  const DateTime now = DateTime::Now();
  auto [early, late] = std::minmax({Next(15.5, now), Next(19, now)});
  if ((late - early).TotalHours() < 12) late = late.AddDays(1);

  const int first = engine::random::Range(0, static_cast<int>(messages.size()));
  for (int i = 0; i < Reminders; ++i) {
    const DateTime time = (i % 2 == 0 ? early : late).AddDays(i - i % 2);
    Schedule(i + 1, (time - now).TotalSeconds(), messages[(first + i) % messages.size()]);
  }
}

/// Not at night, and not for a short wait.
void ScheduleSpinNotice() {
  const ISpinCounter* counter = SpinItemManager::Instance().SpinCounter();
  if (!counter) return;
  const double seconds = counter->TimeToNextSpin();
  const int hour = DateTime::Now().AddSeconds(seconds).Hour();
  if (7 <= hour && hour <= 20 && seconds > 300) Schedule(SpinId, seconds, T::_(SpinMsg));
}

void ScheduleIncomeNotice() {
  const CityData& city = Cities::Current();
  if (city.HasParameters())
    Schedule(IncomeId, city.Parameters().OfflineMaxDuration->Value(), T::_(CollectIncomeMsg));
}

}  // namespace

void NotificationHelper::Register() { Notifications::Register(false); }

void NotificationHelper::ScheduleNotifications() {
  ClearNotifications();
  if (!Pellum::Settings::NotificationEnabled()) return;
  ScheduleReminders();
  ScheduleSpinNotice();
  ScheduleIncomeNotice();
}

void NotificationHelper::ClearNotifications() {
  for (int id = 1; id <= IncomeId; ++id) Notifications::Clear(id);
}
