/*
 * Turns methods of the plugin into typed C++ calls. Each wrapper gives the method's name as text
 * and passes its arguments to PluginClass, which wraps them as plugin values and unpacks the
 * result. Nothing is cached here, so each call goes to the plugin again, and a failure there
 * reaches the caller as an exception.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/device/PluginClass.h"

/// The plugin's general methods. Game code mostly goes through `Utils`.
class UtilsAndroid {
public:
  using Text = const std::string&;

  // The type in angle brackets must be the one the plugin answers with, since std::get throws when
  // the variant holds another. The compiler cannot check this, nor the spelling of the method's
  // name.
  static int GetAppVersionCode() { return Class.Call<int>("getAppVersionCode"); }
  static std::string GetAppVersionName() { return Class.Call<std::string>("getAppVersionName"); }
  static std::string GetPackageName() { return Class.Call<std::string>("getPackageName"); }
  static std::string GetParameterDeeplink() { return Class.Call<std::string>("getParameterDeeplink"); }
  static std::string GetAdvertisingId() { return Class.Call<std::string>("getAdvertisingId"); }
  static std::string ScreenType() { return Class.Call<std::string>("screenType"); }
  static bool IsTablet() { return Class.Call<bool>("isTablet"); }
  static bool IsAppInstalled(Text identifier) { return Class.Call<bool>("isAppInstalled", identifier); }

  // Without a type in angle brackets the result is void, and whatever the plugin returns is
  // discarded.
  static void FinishActivity() { Class.Call("finishActivity"); }
  // Takes all five texts. A button that is not wanted is passed as an empty text, which is what
  // the defaults of Utils::ShowSystemAlert supply.
  static void ShowAlertDialog(Text title, Text message, Text ok, Text cancel, Text more) {
    Class.Call("showAlertDialog", title, message, ok, cancel, more);
  }
  static void ShowToast(Text message) { Class.Call("showToast", message); }
  // This is the plugin's own flow; StoreUtils::ShowReviewFlow goes through the review service
  // instead.
  static void ShowReviewFlow() { Class.Call("showReviewFlow"); }
  static void OpenApp(Text identifier) { Class.Call("openApp", identifier); }
  static void OpenFacebook(Text pageId) { Class.Call("openFacebook", pageId); }
  static void OpenTwitter(Text userName) { Class.Call("openTwitter", userName); }
  // Defined further down, because StoreUtilsAndroid is not declared yet at this point.
  static void OpenDeveloperStore(Text developerId);

private:
  // Holds only a view of the class name, which is a literal and so lasts as long as the program.
  static constexpr PluginClass Class{"com.fennick.pellum.utils.Utils"};
};

/// The plugin's store pages.
class StoreUtilsAndroid {
public:
  static void OpenStore(const std::string& appId) { Class.Call("openStore", appId); }
  static void OpenAppOrInGameStore(const std::string& appId) { Class.Call("openAppOrInGameStore", appId); }
  static void OpenDeveloperStore(const std::string& developerId) {
    Class.Call("openDeveloperStore", developerId);
  }

private:
  static constexpr PluginClass Class{"com.fennick.pellum.utils.StoreUtils"};
};

// Has to be inline, as several source files include this header and would each define it
// otherwise.
inline void UtilsAndroid::OpenDeveloperStore(Text developerId) {
  StoreUtilsAndroid::OpenDeveloperStore(developerId);
}

/// The plugin's vibration motor.
class VibratorAndroid {
public:
  static void Vibrate(std::int64_t milliseconds) { Class.Call("vibrate", milliseconds); }
  // Calls the same plugin method as the overload above, told apart there by the extra argument.
  static void Vibrate(std::int64_t milliseconds, int amplitude) {
    Class.Call("vibrate", milliseconds, amplitude);
  }

private:
  static constexpr PluginClass Class{"com.fennick.pellum.utils.Vibrator"};
};

/// The plugin's share sheet.
struct Twitter {
  static void Tweet(const std::string& message, const std::string& imagePath) {
    // The image is handed over as a path, not as data. The bridge is a temporary for this one
    // call.
    PluginClass{"com.fennick.pellum.twitter.Twitter"}.Call("chooser", message, imagePath);
  }
};
