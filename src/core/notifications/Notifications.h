#pragma once

#include <cstdint>
#include <string>

#include "core/device/PluginClass.h"

/// The plugin's side of `Notifications`.
class NotificationAndroid {
public:
  using Text = const std::string&;

  static void Schedule(int code, int seconds, Text title, Text message, Text iconName, Text largeIconName) {
    Plugin.Call("schedule", code, seconds, title, message, iconName, largeIconName);
  }
  static void Cancel(int code) { Plugin.Call("cancel", code); }

private:
  static constexpr PluginClass Plugin{"com.fennick.pellum.notification.Notification"};
};

/// The device's local notifications.
class Notifications {
public:
  enum class Repeat { None, Minute, Hour, Day, Week, Year };

  /// This platform asks for no permission.
  static void Register(bool /*remote*/) {}
  /// Replaces a pending one of the same code. The plugin cannot repeat.
  static void Schedule(int code, std::int64_t seconds, const std::string& message, Repeat /*repeat*/) {
    NotificationAndroid::Schedule(code, static_cast<int>(seconds), "", message, "notification_small_icon",
                                  "notification_large");
  }
  static void Clear(int code) { NotificationAndroid::Cancel(code); }
};
