/*
 * Forwards the game's requests to the Android plugin and keeps the callback of the latest alert.
 * ShowSystemAlert stores that callback, and OnNativeDialogClicked takes it out and calls it with
 * the button. Rating leads either to the review flow or, from the rate dialog, to the store page.
 */
#include "core/device/Utils.h"

#include <utility>

#include "core/device/StoreUtils.h"
#include "core/device/UtilsAndroid.h"
#include "core/profile/Settings.h"
#include "platform/Log.h"

int Utils::GetAppVersionCode() { return UtilsAndroid::GetAppVersionCode(); }
std::string Utils::GetAppVersionName() { return UtilsAndroid::GetAppVersionName(); }
std::string Utils::Idfa() { return UtilsAndroid::GetAdvertisingId(); }
void Utils::FinishActivity() { UtilsAndroid::FinishActivity(); }
void Utils::OpenFacebookPage(Text pageId) { UtilsAndroid::OpenFacebook(pageId); }

void Utils::ShowSystemAlert(Text title, Text message, Text okButton, Text cancelButton, Text moreButton,
                            std::function<void(int)> callback) {
  // The waiting callback is only reported: the next line drops it, and the next click goes to the
  // new one.
  if (alertCallback) platform::log::Error("Alert callback is not null");
  // Stored before the dialog opens, so that a click finds it.
  alertCallback = std::move(callback);
  UtilsAndroid::ShowAlertDialog(title, message, okButton, cancelButton, moreButton);
}

void Utils::OnNativeDialogClicked(int button) {
  // Taken first, so that the callback may show the next alert.
  if (const auto callback = std::exchange(alertCallback, nullptr)) callback(button);
}

void Utils::ShowRatePopup(Text, Text, Text, Text) { StoreUtils::ShowReviewFlow(); }

void Utils::OnRateDialogClicked(int i) {
  // Only button 0 leads to the store; any other leaves the rated flag as it is.
  if (i != 0) return;
  // The package name serves as the id of the game's own store page.
  StoreUtils::OpenStore(UtilsAndroid::GetPackageName());
  // Comes after the store call, so an exception from the plugin leaves the flag unchanged.
  Pellum::Settings::SetAndroidRated(true);
}
