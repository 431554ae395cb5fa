#pragma once

/// What kind of device the game is on.
struct Device {
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIPhone() { return false; }
  static constexpr bool iPhoneX() { return false; }
  /// The plugin is asked once.
  static bool IsTablet();
};

struct AndroidDeviceUtils {
  enum Orientation { Undefined, Portrait, Landscape };

  static Orientation GetDeviceDefaultOrientation();
  /// A device that is held sideways by nature.
  static bool IsTablet() { return GetDeviceDefaultOrientation() == Landscape; }
};
