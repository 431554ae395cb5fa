#pragma once

/// Reminds the player of the game while it is paused.
// Incomplete: there is nothing to remind of.
class NotificationHelper {
public:
  static void Register() {}
  static void ScheduleNotifications() {}
  static void ClearNotifications() {}
};
