/*
 * Tells tablets by the plugin's answer, and the default orientation by the shape of the screen.
 */
#include "core/device/Device.h"

#include "core/device/UtilsAndroid.h"
#include "core/logging/Logger.h"
#include "platform/Platform.h"

bool Device::IsTablet() {
  // Set on the first call only. If the plugin call throws, it stays unset and the next call asks
  // again.
  static const bool tablet = [] {
    const bool answer = UtilsAndroid::IsTablet();
    Logger::Log<Device>("Device Detected: IsTablet ? {0}", answer);
    return answer;
  }();
  return tablet;
}

AndroidDeviceUtils::Orientation AndroidDeviceUtils::GetDeviceDefaultOrientation() {
  const platform::Screen& screen = platform::Current().screen;
  // A square screen counts as portrait.
  return screen.width > screen.height ? Landscape : Portrait;
}
