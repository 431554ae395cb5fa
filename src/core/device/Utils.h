#pragma once

#include <functional>
#include <string>

#include "engine/format/Format.h"

/// What the game asks of the device: its own version, system alerts, and leaving.
class Utils {
public:
  using Text = const std::string&;

  static int GetAppVersionCode();
  static std::string GetAppVersionName();
  static std::string GetSystemVersion() { return "0.0"; }
  static std::string Idfa();
  static std::string VendorIdentifier() { return Idfa(); }

  /// Closes the game.
  static void FinishActivity();
  static void OpenFacebookPage(Text pageId);
  static void RegisterNotifications() {}
  static void ClearAppBadge() {}

  /// A button without a text is left out. `callback` hears 0, 1 or 2, unless a later alert replaces this one.
  static void ShowSystemAlert(Text title, Text message, Text okButton, Text cancelButton = {},
                              Text moreButton = {}, std::function<void(int)> callback = {});
  static void OnNativeDialogClicked(int button);

  /// The store brings its own texts.
  static void ShowRatePopup(Text title, Text message, Text rateButton, Text cancelButton);
  static void OnRateDialogClicked(int i);

  /// Pairs of texts, for the log only: nothing is escaped.
  static std::string ToJsonString(const auto& entries) {
    std::string joined;
    for (const auto& [key, value] : entries) {
      if (!joined.empty()) joined += ", ";
      joined += engine::Format("\"{0}\" : \"{1}\"", key, value);
    }
    return "{" + joined + "}";
  }

private:
  static inline std::function<void(int)> alertCallback;
};
