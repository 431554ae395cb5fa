#pragma once

/// What the game is called in the store, and the switches that are fixed when it is built.
struct Global {
  static constexpr const char* AppID = "com.fennick.harrowby";
  static constexpr const char* AppStoreLink = "https://store.example/details?id=com.fennick.harrowby";
  static constexpr bool IsDebugMode = false;
  static constexpr bool AbTest = false;
  static constexpr int UserSegmentCount = 2;
  static constexpr int DefaultSegment = 0;
};
