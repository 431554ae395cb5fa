#pragma once

/// Reminds the player of the game while it is in the background.
class NotificationHelper {
public:
  static void Register();
  /// On pausing: a week of reminders, the next free spin, and the end of the offline income.
  static void ScheduleNotifications();
  /// On resuming.
  static void ClearNotifications();
};
