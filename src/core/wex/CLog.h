/*
 * Declares a static log whose switches are shared by the whole program. The overloads with a
 * sender or without a tag lead to the three that take a tag, and these do the filtering and
 * writing.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace wex {

/// The library's own log. It is silent until `SetEnabledDeviceLog(true)`.
class CLog {
public:
  using Text = std::string_view;

  static constexpr Text TIME_FORMAT = "hh:mm:ss.FFF";

  // Both switches must be on. To mute the log while the device switch stays on, call
  // SetEnableLog(false) after SetEnabledDeviceLog(true).
  static bool IsEnabled() { return enabledLog && enabledDeviceLog; }
  static void SetEnableLog(bool enabled) { enabledLog = enabled; }
  static void SetEnabledDeviceLog(bool enabled);
  static void SetIncludeTime(bool include) { includeTime = include; }

  /// "WEX>tag>time>message", without the parts that are missing or switched off.
  static std::string FullMessage(Text tag, Text message);

  static void Log(Text tag, Text message);
  static void Warn(Text tag, Text message);
  static void Err(Text tag, Text message);
  // The empty tag makes FullMessage leave out the tag and its ">".
  static void Log(Text message) { Log(Text(), message); }
  static void Warn(Text message) { Warn(Text(), message); }
  static void Err(Text message) { Err(Text(), message); }
  /// Tagged with the sender's type.
  static void Log(const engine::Object& sender, Text message) { Log(TagOf(sender), message); }
  static void Warn(const engine::Object& sender, Text message) { Warn(TagOf(sender), message); }
  static void Err(const engine::Object& sender, Text message) { Err(TagOf(sender), message); }

private:
  // The result is a view and owns no text, so the name must outlive the log call.
  static Text TagOf(const engine::Object& sender);

  static inline bool includeTime = false;
  static inline bool enabledLog = true;
  static inline bool enabledDeviceLog = false;
};

}  // namespace wex
